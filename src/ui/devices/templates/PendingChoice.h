#pragma once

#include "platform/Timer.h"

class Tmpl_ComponentTemplate;

/// A value that the user chooses on a control, which sends it once they have stopped choosing for a
/// while. The control keeps taking input all along, before the send and after it: every choice counts,
/// and what is sent last is what the user chose last.
///
/// Until the device has answered the read-back of the change, what it tells is its state from before, so
/// the control shows the user's choice and not the reports while the choice `holds()`; and a later choice
/// waits to be sent until the change has ended, so that no earlier read answers after it. It goes out then
/// wherever the control is, also when it has left the screen or shows an editor's record meanwhile: never
/// much later, when the control happens to show the device again.
///
///     PendingChoice m_choice{*this, SEND_DELAY, [this] { return send(); }};
///     void onUserInput() { m_choice.restart(); }
///     void updateState()
///     {
///         if (!m_choice.holds())
///             showReported();
///     }
class PendingChoice
{
    Q_DISABLE_COPY_MOVE(PendingChoice)

public:
    /// Sends the choice, or not: false when nothing went out.
    using Send = std::function<bool()>;

    PendingChoice(const Tmpl_ComponentTemplate &control, Milliseconds delay, Send send);

    /// The user has chosen: the send waits until they have stopped for the delay.
    void restart();
    /// The user holds the control: nothing is sent until they let go.
    void pause();
    void resume();
    /// Forgets the choice, which is not sent, and what was sent.
    void cancel();

    /// A choice waits to be sent.
    bool isPending() const { return m_pending; }
    /// The choice sent last is on its way, and the device has not answered its read-back yet.
    bool isSent() const;
    /// The user's choice, or what they hold, is what the control shows, and not the device's reports.
    bool holds() const { return m_pending || m_paused || isSent(); }

private:
    void onDelayEnded();
    /// A choice that waited for the change sent before goes out, once that has ended.
    void onChangeEnded();
    void send();

    const Tmpl_ComponentTemplate &m_control;
    const Milliseconds m_delay;
    const Send m_send;
    bool m_pending = false;
    bool m_due = false; ///< The delay has ended while the choice sent before was on its way.
    bool m_paused = false;
    bool m_sent = false;
    Timer m_delayTimer;
    /// A change ends in the midst of the component's own work, which the next send must not cut into.
    Timer m_endTimer;
    QObject m_listener;
};
