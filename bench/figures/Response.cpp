#include "bench/App.h"
#include "bench/Home.h"
#include "bench/figures/Figures.h"
#include "qkFramework/BusinessObjects/Connection.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>

#include <algorithm>

namespace bench {
namespace {

constexpr int ROUNDS = 10;

/// Outlasts the switch's animation, and a double click's interval, within which a second tap on the same
/// point would be the rest of one hasty gesture. Each round adds a millisecond, to meet the tick at every
/// phase.
Milliseconds pause()
{
    return std::max(250ms, Milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 50ms);
}

double timeToWire(App &app, Home &home, const QQuickItem &toggle, Milliseconds pause)
{
    const bool wasOn = home.isLampOn();
    const QPointF middle = toggle.mapToScene(toggle.boundingRect().center());
    app.point(QEvent::MouseButtonPress, middle);
    const double start = stamp();
    app.point(QEvent::MouseButtonRelease, middle);
    app.rest(pause);
    require(home.isLampOn() != wasOn, "The tap did not switch the lamp");
    return home.firstRequestAfter(start) - start;
}

double timeToRedraw(App &app, Home &home, const QQuickItem &toggle)
{
    const QVariant before = toggle.property("checked");
    const double start = home.flipLamp();
    app.waitUntil("the report", [&] { return toggle.property("checked") != before; });
    const double time = app.waitForFrame() - start;
    app.rest(pause());
    return time;
}

/// A remote link or a busy gateway.
constexpr Milliseconds SLOW_REPLY = 2s;
constexpr int SLOW_ROUNDS = 3;
/// The rows have asked for their devices' states by then, and most of their reads wait in the queue.
constexpr Milliseconds READS_QUEUED = 1s;

double timeToWireBehindReads(App &app, Home &home)
{
    app.openArea();
    // As the menu's entry does: each row reads its device past the cache.
    const QQuickItem *area = app.find("area_devices");
    require(area && QMetaObject::invokeMethod(area->property("view").value<QObject *>(), "manual_update"),
            "The list cannot be read again");
    app.rest(READS_QUEUED);
    const QQuickItem *toggle = app.find("toggle_button_device");
    require(toggle, "The list shows no switch");
    const QPointF middle = toggle->mapToScene(toggle->boundingRect().center());
    app.point(QEvent::MouseButtonPress, middle);
    const double start = stamp();
    app.point(QEvent::MouseButtonRelease, middle);
    double arrival = 0;
    app.waitUntil("the command", [&] { return (arrival = home.lampCommandAfter(start)) > 0; });
    const double sent = home.requestCount();
    app.waitUntil("a read that waited behind the tap", [&] { return home.requestCount() > sent; });
    app.closeView();
    return arrival - start;
}

} // namespace

void measureSlowLinkResponse(App &app, Home &home)
{
    home.setLatency(SLOW_REPLY);
    Samples taps;
    for (int round = 0; round < SLOW_ROUNDS; ++round)
        taps.push_back(timeToWireBehindReads(app, home));
    home.setLatency(0ms);
    app.rest(1s);
    print({"tap to wire behind reads, 2 s replies (worst)", "ms", *std::ranges::max_element(taps), "a reply",
           double(SLOW_REPLY.count()), 1.5});
}

void measureResponse(App &app, Home &home)
{
    app.openArea();
    app.rest(1s);
    const QQuickItem *toggle = app.find("toggle_button_device");
    require(toggle, "The list shows no switch");

    Samples taps, reports;
    for (int round = 0; round < ROUNDS; ++round)
        taps.push_back(timeToWire(app, home, *toggle, pause() + Milliseconds(round)));
    for (int round = 0; round < ROUNDS; ++round)
        reports.push_back(timeToRedraw(app, home, *toggle));
    print({"tap to command on the wire (9 in 10)", "ms", percentile(taps, 90), "a tick and a frame",
           Connection().CommunicationTime + FRAME});
    print({"report to redrawn row (9 in 10)", "ms", percentile(reports, 90), "a frame", FRAME});
    app.closeView();
}

} // namespace bench
