/*
 * Drives one walk at a time: the front step's request is fetched, its reply may put further steps
 * ahead of the waiting ones, and only then does the next step go out. An empty queue ends the walk
 * as complete, while a failed step that still matters ends it early. Each callback carries the
 * number of its walk, so replies to a superseded walk are ignored.
 */
#include "qkFramework/Controllers/ListWalk.h"

#include "platform/Trace.h"

ListWalk::ListWalk(GatewayChannel &channel, std::function<void(End)> ended)
    : m_channel(channel)
    , m_ended(std::move(ended))
{}

void ListWalk::start(const char *title, Step first, Timing timing)
{
    ++m_walkNumber;
    m_running = true;
    m_title = title;
    m_timing = timing;
    m_startTime = Clock::elapsed();
    m_steps = {std::move(first)};
    takeNextStep();
}

void ListWalk::takeNextStep()
{
    while (!m_steps.empty() && m_steps.front().isObsolete())
        m_steps.pop_front();
    if (m_steps.empty()) {
        end(End::Complete);
        return;
    }

    const Step step = std::move(m_steps.front());
    m_steps.pop_front();

    const auto read = [this, step, walk = m_walkNumber](const Reply &reply) {
        if (walk != m_walkNumber)
            return;
        if (!step.isObsolete()) {
            const Steps further = step.read(reply);
            // With B and C waiting, a reply to A that gives A1 and A2 leaves A1, A2, B, C.
            m_steps.insert(m_steps.begin(), further.begin(), further.end());
        }
        takeNextStep();
    };
    const auto failed = [this, step, walk = m_walkNumber](bool answered) {
        if (walk != m_walkNumber)
            return;
        if (step.isObsolete())
            takeNextStep();
        else
            end(answered ? End::Refused : End::Unanswered);
    };
    m_channel.fetch(step.request, Urgency::Own, read, std::function<void(bool)>(failed));
}

void ListWalk::end(End how)
{
    // Reset before `ended` is called, so the callback can start a new walk.
    m_running = false;
    m_steps.clear();
    const bool complete = how == End::Complete;
    if (complete && m_timing == Timing::Untimed) {
        qCDebug(trace) << m_title;
    } else if (complete) {
        const std::chrono::duration<double> taken = Clock::elapsed() - m_startTime;
        qCDebug(trace).nospace() << m_title << ':' << taken.count() << " secs";
    }
    const auto ended = m_ended; // It may destroy this walk.
    ended(how);
}
