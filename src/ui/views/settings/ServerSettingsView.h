#pragma once

#include "shared/extended/ServerSettings.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"

class FormField;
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
    /// The settings are being read from the gateway, until they have all come or the wait has failed.
    bool isReading() const { return m_reading.isActive(); }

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

    struct Save
    {
        QString busyText;
        QStringList methods;
        /// Comes once for each of the `requests` that are about to go out.
        Event<bool> answer;
        int requests = 1;
        /// Those whose values go out, and the replies that tell what the gateway then holds of them.
        QList<const FormField *> fields;
        QList<InfoKind> readBack;
        std::function<void()> onSaved;
        /// After a silence, the values read again show that the gateway has taken the save.
        std::function<void()> onSavedLate;
        QString silence = AwaitedAnswer::text();
    };

    /// Disables the page behind a busy message until the gateway has answered the save. Unless it accepts
    /// every request, the user gets an error and the page back. When one goes unanswered, the user is told
    /// `silence`, and the page keeps its edits until the gateway's values have been read again once the
    /// link is back: then they show whether the gateway has taken the save.
    void awaitSave(Save save);
    bool isSaving() const { return m_saving.isActive(); }

private:
    void setEditable(bool editable);
    void read();
    /// In place of what was sent and may or may not have been taken.
    void readAgain();
    void onInfoArrived(const ControllerInfo &info);
    void concludeReadBack();
    void connectToGateway();
    void onStateChange(const CommunicationStateChange &change);
    void sendToGatewayList(const QString &title, const QString &message);

    const ServerSettings::Mode m_mode;
    std::unique_ptr<ServerSettings> m_settings;
    BoundedWait m_reading;
    AwaitedAnswer m_saving;
    Save m_save;
    QList<std::pair<const FormField *, QString>> m_sent; ///< The fields edited when the save went out.
    QList<InfoKind> m_readBackToCome;
    int m_awaitedReplies = 0;
    bool m_allAccepted = true;
    bool m_editable = false;
};
