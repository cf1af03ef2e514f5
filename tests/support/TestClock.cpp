/*
 * Moves a test's time by hand, from one timer's deadline to the next. Before each step `settle`
 * goes round until events, loopback traffic and HTTP requests are quiet, and fires a due timer
 * only then. Any progress starts the round again, because it may have caused new traffic.
 */
#include "support/TestClock.h"

#include "platform/Http.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

namespace {

// These only keep a broken test from hanging.
constexpr Milliseconds HTTP_PATIENCE = 60s;
constexpr int MOST_ROUNDS = 200'000;

} // namespace

TestClock::TestClock()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    m_markerSender.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!m_markerSender.waitForConnected() || !server.waitForNewConnection(30'000))
        throw std::runtime_error("The loopback interface is not usable");
    m_markerSender.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_markerReceiver.reset(server.nextPendingConnection());
    // The connection is a child of the local `server`, which would otherwise delete it at the end
    // of this constructor while the pointer still owns it.
    m_markerReceiver->setParent(nullptr);
}

void TestClock::settle()
{
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        if (handlePendingEvents())
            continue;
        flushLoopback();
        if (handlePendingEvents())
            continue;
        if (isHttpBusy())
            waitForHttp();
        else if (!fireNext())
            return;
    }
    throw std::runtime_error("The app does not come to rest");
}

void TestClock::advance(Milliseconds duration)
{
    std::ignore = advanceUntil([] { return false; }, duration);
}

bool TestClock::advanceUntil(const std::function<bool()> &condition, Milliseconds limit)
{
    const Milliseconds end = m_elapsed + limit;
    for (settle(); !condition(); settle()) {
        if (m_elapsed >= end)
            return false;
        // With timers due at 200ms and 900ms and the end at 600ms, time stops at 200ms and then at
        // 600ms. The clamp also keeps an overdue deadline from turning time back.
        m_elapsed = std::clamp(nextDeadline().value_or(end), m_elapsed, end);
        if (m_animations.isRunning())
            m_animations.advance();
    }
    return true;
}

TestClock::Animations::Animations(const TestClock &clock)
    : m_clock(clock)
{
    install();
}

TestClock::Animations::~Animations()
{
    uninstall();
}

void TestClock::setWallTime(const QDateTime &now)
{
    // Shifts the origin and not the elapsed time, so no timer comes closer or moves away.
    m_start = now.addMSecs(-m_elapsed.count());
}

QDateTime TestClock::wallTime() const
{
    return m_start.addMSecs(m_elapsed.count());
}

bool TestClock::handlePendingEvents()
{
    // Without a running `exec` loop, Qt leaves objects given to `deleteLater` alone unless this
    // event type is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
}

// A busy kernel may deliver loopback packets late, but it keeps their order: once a marker has come
// through, so has everything that was sent before it.
void TestClock::flushLoopback()
{
    m_markerSender.write("!");
    m_markerSender.flush();
    m_markerReceiver->waitForReadyRead();
    m_markerReceiver->readAll();
}

bool TestClock::isHttpBusy() const
{
    return HttpClient::hasInstance()
           && HttpClient::Instance().activeRequestCount() > (m_unanswered ? m_unanswered() : 0);
}

void TestClock::waitForHttp()
{
    // Its time-out also wakes the blocking `processEvents` below, which could otherwise wait for
    // ever.
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(HTTP_PATIENCE);
    while (isHttpBusy()) {
        if (!patience.isActive())
            throw std::runtime_error("An HTTP request is neither answered nor declared unanswered");
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
    }
}
