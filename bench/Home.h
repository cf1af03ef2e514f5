#pragma once

#include "bench/Child.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

namespace bench {

/// A simulated home in a process of its own, and a data folder that points the app at it.
class Home
{
public:
    // What a generated home holds beside its devices. The first area is cut to `FEW_DEVICES`.
    static constexpr int AREAS = 20;
    static constexpr int WIZARDS = 50;
    static constexpr int FEW_DEVICES = 20;

    /// A generated home of that many devices beside the coordinator; the sample home for none. Its gateway
    /// answers each request `latency` late.
    explicit Home(int devices = 0, Milliseconds latency = 0ms)
        : m_process("vellune-bench-home",
                    {m_folder.path(), QString::number(devices), QString::number(latency.count())})
    {
        m_process.hear();
    }

    QString dataFolder() const { return m_folder.path(); }

    double connectedAt() { return m_process.ask("connected-at"); }
    /// When the first request after `time` arrived.
    double firstRequestAfter(double time)
    {
        return m_process.ask("request-after " + QByteArray::number(time, 'f'));
    }
    double requestCount() { return m_process.ask("request-count"); }
    /// How many requests had arrived by `time`.
    double requestsBy(double time) { return m_process.ask("requests-by " + QByteArray::number(time, 'f')); }
    double loginCount() { return m_process.ask("login-count"); }

    // The lamp is the first device of a generated home.
    bool isLampOn() { return m_process.ask("is-lamp-on") != 0; }
    /// When the first command to the lamp after `time` arrived; 0 before it has.
    double lampCommandAfter(double time)
    {
        return m_process.ask("lamp-command-after " + QByteArray::number(time, 'f'));
    }

    /// Every reply goes out that much later; 0 is prompt.
    void setLatency(Milliseconds latency)
    {
        m_process.ask("set-latency " + QByteArray::number(latency.count()));
    }
    /// Gives the time of the report.
    double flipLamp() { return m_process.ask("flip-lamp"); }

    /// Has the devices change in turn, 200 times a second.
    void startReports() { m_process.ask("start-reports"); }
    /// Gives how many there were.
    double stopReports() { return m_process.ask("stop-reports"); }

private:
    QTemporaryDir m_folder;
    Child m_process;
};

} // namespace bench
