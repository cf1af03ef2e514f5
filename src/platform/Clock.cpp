#include "platform/Clock.h"

#include "platform/Timer.h"

Clock::~Clock()
{
    for (const auto &[deadline, timer] : m_schedule)
        timer->m_entry.reset();
}

std::optional<Milliseconds> Clock::nextDeadline() const
{
    if (m_schedule.empty())
        return std::nullopt;
    return m_schedule.begin()->first;
}

bool Clock::fireNext()
{
    if (m_schedule.empty() || m_schedule.begin()->first > steadyTime())
        return false;
    m_schedule.begin()->second->fire();
    return true;
}
