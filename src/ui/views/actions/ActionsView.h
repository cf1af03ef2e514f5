#pragma once

#include "qkFramework/BusinessObjects/Action.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

/// The wizards tab: every wizard of the gateway, to switch, open or delete.
class ActionsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty MEMBER m_empty NOTIFY emptyChanged)

public:
    ActionsView();

    AbstractRowModel *rows() { return &m_rows; }

    Q_INVOKABLE void openWizard(int index);
    Q_INVOKABLE void switchWizard(int index, bool active);
    Q_INVOKABLE void deleteWizard(int index);

signals:
    void emptyChanged();

protected:
    void opened() override;

private:
    void getActionsFromServer(bool force = false);
    void awaitList(const QString &text);
    void checkCachedActions(const QList<Action> &actions);
    void waitForDevices();
    void onRequestFailed(const QString &method);

    RowModel<Action> m_rows;
    QList<Action> m_lastList; ///< Comes back when the list that should follow a deletion doesn't.
    bool m_empty = false;
    bool m_servedFromCache = false;
    Timer m_pendingFill;
    BoundedWait m_deviceWait;
};
