#pragma once

#include "ui/components/BoundedWait.h"

/// A wait for a list that the gateway is asked for, which ends by its limit and tells how it ended: a
/// refusal at once, silence once the link reports it or the limit has passed from when the latest of the
/// list's own requests left, and nothing sent should the link go before any did. The list itself, which the
/// caller hears, ends the wait with `finish`.
class ListReadWait
{
public:
    /// Of a read that the gateway answered with an error.
    static constexpr char REFUSED[] = "The Gateway refused the request, please try again.";

    /// Given the text that tells the outcome: `REFUSED`, `BoundedWait::NO_ANSWER` or `BoundedWait::NOT_SENT`.
    using Told = std::function<void(const char *outcome)>;

    /// `reads` are the method names of the requests that read the list. Starting again starts anew.
    void start(const QStringList &reads, Told told);
    void finish();
    bool isActive() const { return m_limit.isActive(); }

private:
    Timer::Callback silent();
    void conclude(const char *outcome);

    BoundedWait m_limit;
    QStringList m_reads;
    Told m_told;
    QObject m_failures; ///< Owns the subscriptions to the link's failures.
};
