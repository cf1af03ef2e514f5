#pragma once

#include "shared/devices/Dev_Coordinator.h"
#include "ui/devices/DeviceView.h"
#include "ui/models/FormField.h"

/// What the views of the gateway's own radios share: the discovery, and telling the answer to their own
/// ping or reset from those to others'.
class RadioView : public DeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *discoverTime READ discoverTime CONSTANT)

public:
    RadioView(const QString &title, const DeviceViewData &data);

    FormField *discoverTime() const { return m_discoverTime; }

signals:
    void discoveryChanged();

protected:
    struct Question
    {
        QString title;
        QString text;
    };

    static constexpr int LONGEST_DISCOVERY = 254;
    static constexpr char RESET_FAILED[] = "The gateway did not confirm the reset, please try again.";

    void leaving() override;

    /// Null for a device that the view isn't made for; its buttons then do nothing.
    virtual Dev_Coordinator *coordinator() const { return device<Dev_Coordinator>(); }
    quint32 address() const { return coordinator()->deviceAddress; }
    ServerSettings &settings() const { return coordinator()->Server_settings(); }

    /// Asks `start` or `stop`, and on Yes starts or stops whatever runs by then. A user who has confirmed a
    /// discovery before isn't asked to start one.
    void toggleDiscovery(int seconds, const Question &start, const Question &stop);

    bool isOwn(const ControllerInfo &info, InfoKind kind) const;

    /// Waits for the answer to the ping or reset that is sent next, in place of any earlier one. Unless
    /// that is a good one, the strip shows `failure`.
    void awaitAnswer(InfoKind kind, const QString &failure, const std::function<void()> &onSuccess = {});

private:
    void endAwaiting();

    FormField *const m_discoverTime;
    QObject m_awaiting; ///< Owns the subscriptions of `awaitAnswer`.
    BoundedWait m_answerWait;
};
