#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// Ends the process when a step takes too long in real time, since a hung app never comes back to fail
/// the test. It prints its report first: what was under way, and whatever `report` adds, which it calls
/// on the watchdog's own thread.
class Watchdog
{
public:
    explicit Watchdog(std::function<std::string()> report);
    ~Watchdog();

    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    /// Bites unless `disarm` or the next `arm` comes within `limit`.
    void arm(std::chrono::milliseconds limit, std::string what);
    void disarm();

private:
    void watch();

    std::function<std::string()> m_report;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    std::chrono::milliseconds m_limit{0};
    std::string m_what;
    bool m_stopping = false;
    std::thread m_thread;
};
