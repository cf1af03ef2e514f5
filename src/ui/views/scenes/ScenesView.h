/*
 * Declares the list of scenes with its commands, each addressed by row index. The rows and the
 * last list received are held apart: a list is stored in m_lastList first and reaches the rows
 * through showLastList().
 */
#pragma once

#include "qkFramework/BusinessObjects/zScene.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/models/RowModel.h"
#include "ui/views/AutomationListView.h"
#include "ui/views/ConfirmedDeletion.h"

/// The scenes tab: every scene of the gateway, to run, stop, open or delete.
class ScenesView : public AutomationListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    ScenesView();

    AbstractRowModel *rows() override { return &m_rows; }

    Q_INVOKABLE void openScene(int index);
    Q_INVOKABLE void activateScene(int index);
    Q_INVOKABLE void deactivateScene(int index);
    Q_INVOKABLE void deleteScene(int index);

protected:
    void opened() override;
    void showLastList() override { m_rows.setRows(m_lastList); }

private:
    // Starting and stopping share this path; they differ in the command sent and the words shown.
    void switchScene(int index, bool start);
    void getScenesFromServer();
    void checkCachedScenes(const QList<zScene> &scenes);

    RowModel<zScene> m_rows;
    static constexpr Milliseconds NOTICE_TIME = 1500ms;

    QList<zScene> m_lastList;
    AwaitedCommand m_switching{*this};
    ConfirmedDeletion m_deletion{"Scene", 1, [] {
                                     CommunicationsController::Instance().getScenes(true);
                                 }}; ///< Only the re-read brings a scene list.
};
