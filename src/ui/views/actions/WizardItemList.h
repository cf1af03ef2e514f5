#pragma once

#include "platform/Clock.h"
#include "qkFramework/BusinessObjects/Action.h"
#include "ui/models/RowModel.h"
#include "ui/views/ConfirmedDeletion.h"

/// The rows of a wizard's conditions, or of its effects, in the wizard editor.
class WizardItemList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard editor owns its lists")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY enabledChanged)

public:
    virtual AbstractRowModel *rows() = 0;

    /// Opens the row's item in its editor.
    Q_INVOKABLE virtual void edit(int index) = 0;
    Q_INVOKABLE virtual void remove(int index) = 0;

    /// A list takes no input from a change until it is filled again.
    void setEnabled(bool enabled);

signals:
    void enabledChanged();
    /// A row's state has been sent to the gateway.
    void changing();
    /// A removal has been sent.
    void removed();

protected:
    /// `kind` is "Condition" or "Effect".
    WizardItemList(const QString &kind, const Action &wizard);

    /// Follows a request that changes a row's state.
    void awaitChange(Milliseconds reloadAfter);
    /// Follows the request that removes an item, for which `hasItem` looks in the wizard.
    void awaitRemoval(const std::function<bool(const Action &)> &hasItem);

    const Action &m_wizard;

private:
    bool m_enabled = true;
    ConfirmedDeletion m_deletion;
};
