#pragma once

#include "platform/Timer.h"

/// A value that the user chooses on a control, which sends it once they have stopped choosing for a
/// while. The control keeps taking input all along, before the send and after it: every choice counts,
/// and what is sent last is what the user chose last.
///
/// The link carries one request at a time, in order. So once a change is sent, its device's next answer
/// tells the state after it, but until then a report can only tell the state before it; and a later
/// choice waits for that answer, so that no report of an earlier read comes after it. Meanwhile the
/// control shows the user's choice, not the reports: it does while the choice `holds()`.
///
///     PendingChoice m_choice{SEND_DELAY, [this] { return send(); }};
///     void onUserInput() { m_choice.restart(); }
///     void updateState()
///     {
///         if (Component().getProcessedValue().isValid())
///             m_choice.answered();
///         if (!m_choice.holds())
///             showReported();
///     }
class PendingChoice
{
    Q_DISABLE_COPY_MOVE(PendingChoice)

public:
    /// Sends the choice, or not: false when nothing went out.
    using Send = std::function<bool()>;

    PendingChoice(Milliseconds delay, Send send);

    /// The user has chosen: the send waits until they have stopped for the delay.
    void restart();
    /// The user holds the control: nothing is sent until they let go.
    void pause();
    void resume();
    /// Forgets the choice, which is not sent, and what was sent.
    void cancel();

    /// The component has a value from the device since the send, or has given up waiting for one. A choice
    /// that waited for it is sent now.
    void answered();

    /// A choice waits to be sent.
    bool isPending() const { return m_pending; }
    /// A change is on its way, and its device has not answered since.
    bool isSent() const { return m_sent; }
    /// The user's choice, or what they hold, is what the control shows, and not the device's reports.
    bool holds() const { return m_pending || m_paused || m_sent; }

private:
    void onDelayEnded();
    void send();

    const Milliseconds m_delay;
    const Send m_send;
    bool m_pending = false;
    bool m_due = false; ///< The delay has ended, while a change sent before waits for its answer.
    bool m_paused = false;
    bool m_sent = false; ///< A change is on its way, and its device has not answered since.
    Timer m_delayTimer;
};
