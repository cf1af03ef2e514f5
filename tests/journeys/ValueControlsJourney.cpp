#include "journeys/harness/Journey.h"
#include "simulator/devices/insteon/InsteonThermostat.h"
#include "simulator/devices/irrigation/Pluvix.h"
#include "simulator/devices/zigbee/ConfigurableDimmer.h"
#include "simulator/devices/zigbee/Dimmer.h"
#include "simulator/devices/zigbee/Thermostat.h"
#include "ui/devices/templates/Tmpl_DimmerSlider.h"
#include "ui/devices/templates/Tmpl_NumericStepper.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/actions/effects/EditEffectView.h"

using sim::ConfigurableDimmer;

namespace {

/// The controls that pick a value, inside pages that scroll: only what the user means turns them, and what
/// they send is what the user set last.
class ValueControlsJourney : public Journey
{
protected:
    void SetUp() override
    {
        startInSampleHome();
        communications().getActions(true);
        waitUntil([] { return !communications().GettingActions(); });
    }

    sim::Pluvix &sprinklers() const { return gateway.device<sim::Pluvix>("Lawn sprinklers"); }
    ConfigurableDimmer &diningLights() const { return gateway.device<ConfigurableDimmer>("Dining lights"); }

    void openSprinklers()
    {
        openDevice("Lawn sprinklers");
        waitUntil([&] { return isEnabled("p1"); });
    }

    /// Every request of a device waits 2 s for its answer.
    void slowDown() { gateway.server.faults.delay("Node_ClusterCommand", 2s, sim::ALWAYS); }

    /// Taps `count` times, `apart` and a little longer in turn, and lets the last tap reach the device.
    /// Before each next tap, and at the end, the control `shows` the last.
    void tapInTurn(const std::function<QString(int tap)> &target, int count, Milliseconds apart,
                   const std::function<void(int tap)> &shows)
    {
        for (int tap = 1; tap <= count; ++tap) {
            SCOPED_TRACE(tap);
            this->tap(target(tap));
            clock.advance(tap % 2 ? apart : apart + 400ms);
            shows(tap);
        }
        pass(60s);
        shows(count);
    }

    /// Six taps on the next line of the minutes and of the seconds in turn, from 2 s.
    void tapDiningLightsTransition(Milliseconds apart, bool eachShown)
    {
        const auto wheel = [](int tap) { return tap % 2 ? "minutes_spinner" : "seconds_spinner"; };
        const auto next = [&](int tap) {
            return QString::number(find(wheel(tap)).property("currentIndex").toInt() + 1);
        };
        tapInTurn([&](int tap) { return QString("%1 > %2").arg(wheel(tap), next(tap)); }, 6, apart,
                  [&](int tap) {
                      if (!eachShown && tap < 6)
                          return;
                      EXPECT_EQ(find("minutes_spinner").property("currentIndex"), (tap + 1) / 2);
                      EXPECT_EQ(find("seconds_spinner").property("currentIndex"), 2 + tap / 2);
                  });
        EXPECT_EQ(diningLights().value(ConfigurableDimmer::TRANSITION_TENTHS), (3 * 60 + 5) * 10);
    }

    /// Lets time pass a second at a time, so that each request meets its answer.
    void pass(Milliseconds time)
    {
        for (; time > 0ms; time -= std::min<Milliseconds>(time, 1s)) {
            clock.advance(std::min<Milliseconds>(time, 1s));
            finishRequests();
        }
        settle();
    }

    /// The page that scrolls around `item`.
    static QQuickItem &pageAround(const QQuickItem &item)
    {
        for (QQuickItem *around = item.parentItem(); around; around = around->parentItem()) {
            if (around->inherits("QQuickFlickable") && !around->inherits("QQuickItemView"))
                return *around;
        }
        throw std::runtime_error("Nothing scrolls around " + item.objectName().toStdString());
    }

    /// What each wheel and slider on screen shows.
    QVariantList values()
    {
        settle();
        QVariantList values;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->inherits("QQuickSlider") || item->inherits("QQuickComboBox"))
                values << item->property(item->inherits("QQuickSlider") ? "value" : "currentIndex");
            else if (item->objectName() == "choices")
                values << item->parentItem()->parentItem()->property("currentIndex");
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(window().contentItem());
        return values;
    }

    /// Puts `target` in the middle of its page, so that the page can scroll either way.
    void centre(const QString &target)
    {
        QQuickItem &item = find(target);
        QQuickItem &page = pageAround(item);
        const double top = page.property("originY").toDouble();
        const double bottom = top + std::max(0.0, page.property("contentHeight").toDouble() - page.height());
        const double middle = page.mapFromItem(&item, {0, item.height() / 2}).y() - page.height() / 2;
        page.setProperty("contentY", std::clamp(page.property("contentY").toDouble() + middle, top, bottom));
        settle();
    }

    QPoint middleOf(const QString &target)
    {
        const QQuickItem &item = find(target);
        return item.mapToScene(item.boundingRect().center()).toPoint();
    }

    /// Makes the window short enough for the page to scroll.
    void shorten() { resize({window().width(), 420}); }

    /// A fast wheel, and a swipe by mouse and by finger, over each of `targets` scroll the page around it,
    /// and leave every value on screen as it was.
    void expectScrollsOver(const QStringList &targets)
    {
        for (const QString &target : targets) {
            for (const bool finger : {false, true}) {
                SCOPED_TRACE(QString("%1 by %2").arg(target, finger ? "finger" : "mouse").toStdString());
                finger ? useTouch() : useMouse();
                centre(target);
                QQuickItem &page = pageAround(find(target));
                const double top = page.property("originY").toDouble();
                ASSERT_GT(page.property("contentHeight").toDouble(), page.height());
                const bool atTop = page.property("contentY").toDouble() <= top;
                const QVariantList before = values();
                const QPoint from = middleOf(target);

                if (!finger) {
                    const QVariant unturned = page.property("contentY");
                    wheel(from, atTop ? -30 : 30);
                    EXPECT_NE(page.property("contentY"), unturned);
                    QMetaObject::invokeMethod(&page, "cancelFlick");
                    EXPECT_EQ(values(), before);
                    centre(target);
                }

                const QVariant shown = page.property("contentY");
                drag(from, from + QPoint(3, atTop ? -120 : 120));
                EXPECT_NE(page.property("contentY"), shown);
                QMetaObject::invokeMethod(&page, "cancelFlick");
                EXPECT_EQ(values(), before);
            }
        }
        useMouse();
    }
};

TEST_P(ValueControlsJourney, AWheelOrASwipeOverADevicesValuesScrollsThePageAndSendsNothing)
{
    openSprinklers();
    expectScrollsOver({"percent_spinner > input"});
    pass(4s);
    EXPECT_EQ(sprinklers().watering.budget, 100);
    tap("back_button");

    openDevice("Dining lights");
    waitUntil([&] { return isEnabled("seconds_spinner"); });
    shorten();
    diningLights().forgetFrames();
    expectScrollsOver(
        {"on_level_slider", "hours_spinner > input", "minutes_spinner > input", "seconds_spinner > input"});
    pass(4s);
    EXPECT_THAT(diningLights().frames(), testing::IsEmpty());
}

TEST_P(ValueControlsJourney, AWheelOrASwipeOverAConditionsTimesLeavesThemAlone)
{
    auto &editor = open<EditConditionView>(communications().getActions().value().first(), std::nullopt);
    choose("type_spinner", "Time window");
    shorten();
    const Condition chosen = editor.timeType()->condition();
    expectScrollsOver({"type_spinner", "window_cent_time > Hour > input", "window_cent_time > AM/PM > input",
                       "window_offsetpicker > hours_spinner > input",
                       "window_offsetpicker > minutes_spinner > input"});
    EXPECT_EQ(editor.timeType()->condition(), chosen);
}

TEST_P(ValueControlsJourney, AWheelTurnsTheSpinnerThatHasTheFocus)
{
    openSprinklers();
    centre("percent_spinner");
    QQuickItem &page = pageAround(find("percent_spinner"));
    tap("percent_spinner > 100%");
    wheel("percent_spinner > input", -3);
    EXPECT_FALSE(page.property("moving").toBool());
    EXPECT_EQ(find("percent_spinner").property("currentIndex"), 103);
    pass(3s);
    EXPECT_EQ(sprinklers().watering.budget, 103);

    // A drag along it turns it too.
    const QPoint from = middleOf("percent_spinner > input");
    drag(from, from - QPoint(0, 100));
    QMetaObject::invokeMethod(&find("percent_spinner > choices"), "cancelFlick");
    settle();
    const int dragged = find("percent_spinner").property("currentIndex").toInt();
    EXPECT_GT(dragged, 103);
    pass(3s);
    EXPECT_EQ(sprinklers().watering.budget, dragged);

    // A page that the wheel keeps moving takes the wheel from a spinner that comes under it.
    const QVariant unflicked = page.property("contentY");
    QMetaObject::invokeMethod(&page, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2000));
    wheel("percent_spinner > input", -5);
    EXPECT_NE(page.property("contentY"), unflicked);
    EXPECT_EQ(find("percent_spinner").property("currentIndex"), dragged);
    QMetaObject::invokeMethod(&page, "cancelFlick");

    // The keyboard's focus serves as well, and a wheel over another one still scrolls the page.
    tap("back_button");
    openDevice("Dining lights");
    waitUntil([&] { return isEnabled("seconds_spinner"); });
    const int seconds = find("seconds_spinner").property("currentIndex").toInt();
    tabTo("seconds_spinner");
    wheel("seconds_spinner > input", 2);
    EXPECT_EQ(find("seconds_spinner").property("currentIndex"), seconds - 2);
    shorten();
    centre("minutes_spinner");
    const QVariant minutes = find("minutes_spinner").property("currentIndex");
    const QVariant unturned = pageAround(find("minutes_spinner")).property("contentY");
    wheel("minutes_spinner > input", 10);
    EXPECT_NE(pageAround(find("minutes_spinner")).property("contentY"), unturned);
    EXPECT_EQ(find("minutes_spinner").property("currentIndex"), minutes);
    EXPECT_EQ(find("seconds_spinner").property("currentIndex"), seconds - 2);
}

// The transition time is sent 2 s after the last tap, and read back 900 ms after that. Each tap here
// comes after a send, and before its read-back.
TEST_P(ValueControlsJourney, EveryTapWhileAChangeIsOnItsWayCountsAndShows)
{
    openDevice("Dining lights");
    waitUntil([&] { return isEnabled("seconds_spinner"); });
    tapDiningLightsTransition(2200ms, true);
}

// Over a remote link every request waits 2 s for its answer, so changes are still on their way when
// the next tap comes. Each control sends a while after its last tap.
TEST_P(ValueControlsJourney, OverASlowLinkEveryTapCounts)
{
    openDevice("Dining lights");
    waitUntil([&] { return isEnabled("seconds_spinner"); });
    slowDown();
    tapDiningLightsTransition(2200ms, false);
    tap("back_button");
    gateway.server.faults.clear();

    openSprinklers();
    slowDown();
    const auto percent = [](int tap) { return 100 + tap; };
    tapInTurn([&](int tap) { return QString("percent_spinner > %1%").arg(percent(tap)); }, 4, 2700ms,
              [&](int tap) { EXPECT_EQ(find("percent_spinner").property("currentIndex"), percent(tap)); });
    EXPECT_EQ(sprinklers().watering.budget, percent(4));
    tap("back_button");
    gateway.server.faults.clear();

    const QString stepper = "device_list > Thermostat > ";
    showDevice("Thermostat");
    waitUntil([&] { return isEnabled(stepper + "up"); });
    slowDown();
    tapInTurn([&](int) { return stepper + "up"; }, 4, 1700ms,
              [&](int tap) { EXPECT_EQ(textOf(stepper + "text_value"), QString::number(68 + tap)); });
    EXPECT_EQ(gateway.device<sim::Thermostat>("Thermostat").value(sim::Thermostat::HEATING_SET_POINT), 2222);
    gateway.server.faults.clear();

    const QString dimmer = "device_list > Ceiling light > ";
    showDevice("Ceiling light");
    waitUntil([&] { return isEnabled(dimmer + "right_btn"); });
    slowDown();
    tapInTurn([&](int) { return dimmer + "right_btn"; }, 4, 1700ms,
              [&](int tap) { EXPECT_EQ(find(dimmer + "slider").property("value"), 14 + tap); });
    EXPECT_TRUE(sees(dimmer + "90%")) << texts("device_list > Ceiling light").join(" ").toStdString();
    EXPECT_EQ(gateway.device<sim::Dimmer>("Ceiling light").level(), 229);
}

// The second step waits for the answer to the first, and the row leaves the screen meanwhile, as the
// effect editor takes the control: the step goes out then, and not much later, when the row shows the
// control again; and the row, back, shows what the device holds.
TEST_P(ValueControlsJourney, AStepThatWaitsGoesOutOnceTheChangeBeforeIsAnsweredWhereverTheControlIsShown)
{
    struct Case
    {
        QString device;
        QString up;
        Milliseconds delay;
        QString editedState; ///< The editor's state that takes the control, when it has several.
        std::function<int()> held;
        int stepped;
        QString shows; ///< Where the row shows the value, and the property that holds it.
        const char *property;
        QVariant shown;
        QList<QString> changes; ///< How a frame that changes the value begins.
    };
    const auto &thermostat = gateway.device<sim::InsteonThermostat>("Workshop thermostat");
    const auto &dimmer = gateway.device<sim::Dimmer>("Ceiling light");
    const QList<Case> cases = {
        // A set point, heating (0x6D) or cooling (0x6C).
        {"Workshop thermostat",
         "up",
         Tmpl_NumericStepper::SEND_DELAY,
         "Heating",
         [&] { return thermostat.heatingSetPoint(); },
         70,
         "text_value",
         "text",
         "70",
         {"[109,", "[108,"}},
        {"Ceiling light",
         "right_btn",
         Tmpl_DimmerSlider::CHANGE_DELAY,
         {},
         [&] { return dimmer.level(); },
         204,
         "slider",
         "value",
         16,
         {}},
    };
    openArea();
    for (const Case &step : cases) {
        SCOPED_TRACE(step.device.toStdString());
        const QString row = "device_list > " + step.device + " > ";
        showDevice(step.device);
        waitUntil([&] { return isEnabled(row + step.up); });
        slowDown();
        tap(row + step.up);
        clock.advance(step.delay + 100ms);
        tap(row + step.up);
        clock.advance(step.delay + 100ms);

        auto &editor = open<EditEffectView>(communications().getActions().value().first(), std::nullopt);
        choose("device_list", step.device);
        if (!step.editedState.isEmpty())
            choose("sel_dev_states", editor.picker()->stateNames().filter(step.editedState).value(0));
        pass(30s);
        EXPECT_EQ(step.held(), step.stepped);

        gateway.server.faults.clear();
        gateway.server.forgetRequests();
        app->popContentView();
        settle();
        showDevice(step.device);
        pass(30s);
        EXPECT_EQ(find(row + step.shows).property(step.property), step.shown);
        EXPECT_EQ(step.held(), step.stepped);
        // Only reads go to the device.
        for (const sim::Request &request : gateway.server.requests("Node_ClusterCommand")) {
            const QString frame = request.values().value(5);
            for (const QString &change : step.changes)
                EXPECT_FALSE(frame.startsWith(change)) << frame.toStdString();
        }
    }
}

IN_BOTH_LAYOUTS(ValueControlsJourney);

} // namespace
