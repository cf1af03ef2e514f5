#pragma once

#include "platform/EventSource.h"
#include "platform/Singleton.h"

#include <QString>

struct UserMessage
{
    QString title;
    QString text;

    bool operator==(const UserMessage &) const = default;
};

/// How the core tells the user something. The user interface answers `SHOW` with the message popup of
/// the OK kind; without a user interface nothing happens.
class UserMessages : public EventSource, public Singleton<UserMessages>
{
public:
    static constexpr Event<UserMessage> SHOW{"showMessage"};
    /// For whatever needs a gateway while none is connected.
    static constexpr char NO_CONNECTION[] = "No connection active, please connect first.";

    static void show(const QString &title, const QString &text) { Instance().raise(SHOW, {title, text}); }
};
