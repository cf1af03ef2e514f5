#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/ListReadWait.h"
#include "ui/models/RowModel.h"
#include "ui/views/AutomationListView.h"
#include "ui/views/ConfirmedDeletion.h"

/// The wizards tab: every wizard of the gateway, to switch, open or delete.
class ActionsView : public AutomationListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

public:
    ActionsView();

    AbstractRowModel *rows() override { return &m_rows; }

    Q_INVOKABLE void openWizard(int index);
    Q_INVOKABLE void switchWizard(int index, bool active);
    Q_INVOKABLE void deleteWizard(int index);

protected:
    void opened() override;
    void showLastList() override { m_rows.setRows(m_lastList); }

private:
    void getActionsFromServer(bool force = false);
    void checkCachedActions(const QList<Action> &actions);
    void waitForDevices();

    RowModel<Action> m_rows;
    QList<Action> m_lastList;
    ListReadWait m_deviceWait;
    ConfirmedDeletion m_deletion{"Wizard", 2, [] { CommunicationsController::Instance().getActions(true); }};
    AwaitedCommand m_switching{*this};
    struct Switch
    {
        int wizard = 0;
        bool active = false;
    };
    std::optional<Switch> m_switched; ///< Until the gateway has answered, or a list shows it after a silence.
};
