#pragma once

#include "shared/extended/ServerSettings.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

struct CommunicationStateChange;

/// A page that edits values of the gateway's `ServerSettings`. Opened without a connection, it starts the
/// connection cycle, reads nothing and stays disabled.
class ServerSettingsView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool editable READ isEditable NOTIFY editableChanged)

public:
    ServerSettingsView(const QString &title, const QString &question, ServerSettings::Mode mode);

    bool isEditable() const { return m_editable; }

signals:
    void editableChanged();

protected:
    void opened() override;

    /// Reports the model's values to the fields.
    virtual void fill(const ServerSettings &settings) = 0;
    /// The gateway has told all that the page shows.
    virtual bool isComplete(const ServerSettings &settings) const = 0;

    /// Null on a page that was opened without a connection.
    const ServerSettings *settings() const { return m_settings.get(); }

    /// A request carries whole groups of values, so a group that was never read would be wiped. Unless the
    /// changes can go out, this tells the user why and gives false.
    bool checkSendable(bool wereRead);

    /// Disables the page behind a busy message until `answer` has come once for each of the `requests` that
    /// are about to go out, of the `methods`. Unless the gateway accepts them all, the user gets an error
    /// and the page back. When one goes unanswered, the user is told so, and the page shows what the
    /// gateway holds once the link is back.
    void awaitSave(const QString &busyText, const QStringList &methods, Event<bool> answer, int requests,
                   std::function<void()> onSaved);
    bool isSaving() const { return m_saving.isActive(); }

private:
    void setEditable(bool editable);
    void read();
    /// In place of what was sent and may or may not have been taken.
    void readAgain();
    void onInfoArrived();
    void connectToGateway();
    void onStateChange(const CommunicationStateChange &change);
    void sendToGatewayList(const QString &title, const QString &message);

    const ServerSettings::Mode m_mode;
    std::unique_ptr<ServerSettings> m_settings;
    BoundedWait m_reading;
    AwaitedAnswer m_saving;
    int m_awaitedReplies = 0;
    bool m_allAccepted = true;
    bool m_editable = false;
};
