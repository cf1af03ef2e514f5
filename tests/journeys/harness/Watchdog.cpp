/*
 * Runs a thread that sleeps until the armed deadline passes, then prints a report and aborts the
 * process. `arm`, `disarm` and the destructor change the shared state under the mutex and wake the
 * thread, which then looks at it afresh.
 */
#include "journeys/harness/Watchdog.h"

#include <cstdio>
#include <cstdlib>

Watchdog::Watchdog(std::function<std::string()> report)
    : m_report(std::move(report))
    , m_thread(&Watchdog::watch, this)
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

void Watchdog::arm(std::chrono::milliseconds limit, std::string what)
{
    {
        const std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_limit = limit;
        m_what = std::move(what);
    }
    m_changed.notify_one();
}

void Watchdog::disarm()
{
    {
        const std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::time_point::max();
    }
    m_changed.notify_one();
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_deadline == std::chrono::steady_clock::time_point::max()) {
            m_changed.wait(lock);
            continue;
        }
        // The clock is compared as well because `arm` or `disarm` may move the deadline just as
        // the old one times out.
        if (m_changed.wait_until(lock, m_deadline) == std::cv_status::no_timeout
            || std::chrono::steady_clock::now() < m_deadline)
            continue;
        // The mutex is still held here, so `report` must not call `arm` or `disarm`.
        std::fprintf(stderr, "\nThe app hung: %s did not finish within %lld ms.\n%s\n", m_what.c_str(),
                     static_cast<long long>(m_limit.count()), m_report().c_str());
        std::fflush(stderr);
        std::abort();
    }
}
