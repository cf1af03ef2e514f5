#pragma once

#include "shared/devices/Dev_Coordinator.h"
#include "ui/devices/DeviceView.h"
#include "ui/models/FormField.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/GatewayRestart.h"

/// What the views of the gateway's own radios share: the discovery, and telling the answer to their own
/// ping or reset from those to others'.
class RadioView : public DeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *discoverTime READ discoverTime CONSTANT)
    /// The answer to a ping, restart or reset is awaited: another would take the place of its wait.
    Q_PROPERTY(bool awaiting READ isAwaiting NOTIFY awaitingChanged)

public:
    RadioView(const QString &title, const DeviceViewData &data);

    FormField *discoverTime() const { return m_discoverTime; }
    bool isAwaiting() const { return m_answer.isActive() || m_back.isActive() || m_shortest.isActive(); }

signals:
    void discoveryChanged();
    void awaitingChanged();

protected:
    struct Question
    {
        QString title;
        QString text;
    };

    static constexpr int SHORTEST_DISCOVERY = 1;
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
    /// The seconds that the duration field holds, or, while it is empty, those of its prompt. Else tells
    /// what it takes and gives none.
    std::optional<int> discoverSeconds() const;
    /// Else tells the bound that `seconds` passes, and the OK puts that bound into the field.
    bool isWithinDiscoverBounds(qint64 seconds) const;

    bool isOwn(const ControllerInfo &info, InfoKind kind) const;

    /// Waits for the answer to the ping or reset that is sent next, in place of any earlier one. A bad
    /// answer shows `failure` in the strip. Silence to a ping says in the strip that no answer came; for a
    /// reset, which the gateway may still carry out, it says that no answer came to the `change` ("reset",
    /// "restart"), and the state is read again once the link is back.
    void awaitAnswer(InfoKind kind, const QString &failure, const std::function<void()> &onSuccess = {},
                     const QString &change = "reset");
    /// For the restart that is sent next: a reset that keeps the gateway's data. Its wait goes on past the
    /// answer until the gateway is back, with its network started again if it ran, and then `afterBack`
    /// longer; it lasts `shortest` at least. Then `onBack` follows. A gateway that is not back within the
    /// limit is told in the strip. The page takes no input meanwhile, as a second tap would reset it again.
    void awaitRestart(const std::function<void()> &onBack = {}, Milliseconds shortest = 0ms,
                      Milliseconds afterBack = 0ms);

    /// For a reset that clears what the gateway holds: the question's wait stays on screen, and in the
    /// strip, until the gateway has confirmed the reset that is sent next. Only then does the strip say that
    /// all is cleared, the home read what is left and `onCleared` show what else follows.
    void awaitClearing(const QString &title, const QString &progress,
                       const std::function<void()> &onCleared = {});
    /// The home's tab on show is read again a moment later, if the home is on show.
    static void refreshHomeLater();

    /// After a reset that went unanswered: what the view shows is read from the gateway again.
    virtual void readAgain();

private:
    void awaitAnswer(InfoKind kind, const std::function<void(bool good)> &onAnswer,
                     const std::function<void()> &onSilence);
    /// After the restart's answer: `networkStarted` as the answer tells.
    void awaitBack(bool networkStarted, const std::function<void()> &onBack);
    /// Once the wait's shortest span, if any, has passed, or `delay` from now.
    void endRestart(const std::function<void()> &then, Milliseconds delay = 0ms);
    void holdFor(Milliseconds span);
    void holdInput(bool held);

    FormField *const m_discoverTime;
    AwaitedAnswer m_answer;
    BoundedWait m_back;
    Milliseconds m_resetSent{}; ///< When the restart's reset left for the gateway.
    QObject m_backWatch;        ///< Owns the subscriptions of the wait for the gateway's return.
    Timer m_shortest;
    std::function<void()> m_afterShortest;
    bool m_holding = false;
    AwaitedCommand m_opening{*this};
};
