#pragma once

#include "qkFramework/Controllers/GatewayChannel.h"

/// Reads a list from the gateway with a chain of requests, each sent once the one before is answered.
class ListWalk
{
public:
    struct Step;
    using Steps = std::vector<Step>;

    struct Step
    {
        QString request;
        /// Gives the steps that this reply calls for; they go ahead of those already waiting.
        std::function<Steps(const Reply &)> read;
        /// Tells that the record has been removed meanwhile, so the walk can do without this step.
        std::function<bool()> isObsolete = [] { return false; };
    };

    /// How long a list whose walk was refused waits to be walked again.
    static constexpr Milliseconds RETRY_AFTER_REFUSAL = 5s;

    /// Whether the trace of a complete walk gives the time it took.
    enum class Timing { Timed, Untimed };

    enum class End {
        Complete,
        Refused,    ///< A step got a reply that could not be read, as the gateway's refusal is.
        Unanswered, ///< A step got no reply: the gateway was silent, or the link went.
    };

    /// `ended` is called once a walk has taken all its steps, or has given up on a failed one.
    ListWalk(GatewayChannel &channel, std::function<void(End end)> ended);

    bool isRunning() const { return m_running; }

    /// Supersedes a walk that is still running. `title` is for the trace.
    void start(const char *title, Step first, Timing timing = Timing::Timed);

private:
    void takeNextStep();
    void end(End how);

    GatewayChannel &m_channel;
    const std::function<void(End)> m_ended;
    std::deque<Step> m_steps;
    const char *m_title = "";
    Timing m_timing = Timing::Timed;
    Milliseconds m_startTime{0};
    int m_walkNumber = 0;
    bool m_running = false;
};
