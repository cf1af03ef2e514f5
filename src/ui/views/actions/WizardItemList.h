#pragma once

#include "platform/Clock.h"
#include "qkFramework/BusinessObjects/Action.h"
#include "ui/models/RowModel.h"
#include "ui/views/AwaitedAnswer.h"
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
    /// Shows the wizard's items as they are now.
    virtual void fill() = 0;

    /// Opens the row's item in its editor.
    Q_INVOKABLE virtual void edit(int index) = 0;
    Q_INVOKABLE virtual void remove(int index) = 0;

    /// A list takes no input from a change until it is filled again, nor while a command of its rows awaits
    /// its answer.
    void setEnabled(bool enabled);

signals:
    void enabledChanged();
    /// A removal has been sent.
    void removed();

protected:
    /// `kind` is "Condition" or "Effect"; `editor` is the view that shows the list.
    WizardItemList(View &editor, const QString &kind, const Action &wizard);

    /// Sends a command of the rows, such as a switch, by `send`, whose requests are `methods`. The editor's
    /// strip says `busy` until the gateway has answered all of them; a refusal is told at once with
    /// `refusal`, and silence as ever. False when there is no link: nothing is sent, and the rows go back.
    /// `reloadAfter` is when the list is read again from a gateway that doesn't read single items, unless
    /// `send` reads it.
    bool sendCommand(const QStringList &methods, const QString &busy, const QString &refusal,
                     const std::function<void()> &send, std::optional<Milliseconds> reloadAfter = {});
    /// Follows the request that removes an item, for which `hasItem` looks in the wizard.
    void awaitRemoval(const std::function<bool(const Action &)> &hasItem);

    const Action &m_wizard;

private:
    bool m_enabled = true;
    AwaitedCommand m_command; ///< One at a time, as the list takes no input meanwhile.
    ConfirmedDeletion m_deletion;
};
