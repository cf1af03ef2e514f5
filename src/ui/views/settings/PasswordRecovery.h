#pragma once

#include "ui/views/AwaitedAnswer.h"

#include <QObject>

struct ControllerInfo;

/// The dialogue that has the gateway mail a temporary password to its recovery address. It works over a
/// link whose password was rejected, and ends when it is destroyed.
class PasswordRecovery : public QObject
{
public:
    void start();

private:
    void onInfo(const ControllerInfo &info);
    void send();
    void onAnswer(int status);
    void giveUp();
    void stopWaiting();

    BoundedWait m_addressWait;
    AwaitedAnswer m_answerWait;
};
