#include "journeys/harness/Journey.h"
#include "ui/views/HomeView.h"

namespace {

/// The pages that come on display from now on: a view that goes onto a pane or takes the place of the one
/// shown there, or that the home screen shows in its tab.
class Pages
{
public:
    explicit Pages(Quenlith &app)
    {
        for (Navigator *navigator : {app.ContentViewNavigator(), app.MenuViewNavigator()}) {
            if (!navigator)
                continue;
            QObject::connect(navigator, &Navigator::activeViewChanged, &m_listener,
                             [this, navigator, depth = navigator->depth(),
                              shown = QPointer(navigator->activeView())]() mutable {
                                 note(navigator->activeView(), navigator->depth() >= depth, shown);
                                 depth = navigator->depth();
                             });
        }
        if (HomeView *home = HomeView::shown()) {
            QObject::connect(home, &View::embeddedViewChanged, &m_listener,
                             [this, home, shown = QPointer(home->embeddedView())]() mutable {
                                 note(home->embeddedView(), true, shown);
                             });
        }
    }

    QStringList opened;

private:
    void note(View *view, bool deeper, QPointer<View> &shown)
    {
        if (!view || view == shown)
            return;
        if (deeper && !view->inherits("EmptyView"))
            opened.append(view->metaObject()->className());
        shown = view;
    }

    QObject m_listener;
};

/// Where a fast double or triple tap lands, the page that one tap there opens, and the way back from it.
struct HastyTap
{
    const char *name;
    std::function<void(Journey &)> prepare;
    QString target;
    QString page;
    /// Brings the target on screen, before each tap or gesture.
    std::function<void(Journey &)> reach = [](Journey &) {};
    /// Deliberate input, after which a tap on the target opens the page again.
    std::function<void(Journey &)> back = [](Journey &journey) { journey.press(Qt::Key_Escape); };
};

const HastyTap CASES[] = {
    {"the gateway list's add button", [](Journey &) {}, "add_server_button", "EditSettingsView",
     [](Journey &journey) {
         journey.tap("home > Menu");
         journey.tap("Settings");
         journey.tap("gateway_list > menu_callout");
     }},
    {"a wizard's row",
     [](Journey &journey) {
         journey.tap("wizards_tab");
         journey.finishRequests();
     },
     "actions_list > Weekday wake-up", "EditActionView"},
    {"a scene's row",
     [](Journey &journey) {
         journey.tap("scenes_tab");
         journey.finishRequests();
     },
     "scenes_list > Good night", "EditSceneView"},
    {"an area's tile", [](Journey &) {}, "tile_group > Kitchen", "AreaDevicesView"},
    {"the account tab", [](Journey &) {}, "account_tab", "AccountView", [](Journey &) {},
     [](Journey &journey) { journey.tap("areas_tab"); }},
    {"a device's row in All Devices",
     [](Journey &journey) {
         journey.openArea();
         journey.showDevice("Ceiling light");
     },
     "device_list > Ceiling light", "Dev_DimmerView"},
};

class HastyTapJourney : public Journey
{};

// However fast the finger comes down again on what opened a page, and whether that stays on screen beside
// the page or not, the gesture opens the page once; the next deliberate tap opens it again.
TEST_P(HastyTapJourney, ADoubleOrTripleTapOpensOnePage)
{
    for (const HastyTap &hasty : CASES) {
        SCOPED_TRACE(hasty.name);
        startInSampleHome();
        hasty.prepare(*this);
        for (const int count : {2, 3}) {
            SCOPED_TRACE(std::to_string(count) + " taps");
            hasty.reach(*this);
            const Pages pages(*app);
            taps(hasty.target, count, 60ms);
            finishRequests();
            waitForViewsInPlace();
            EXPECT_EQ(pages.opened, QStringList{hasty.page});
            hasty.back(*this);
            finishRequests();
            settle();
        }
        hasty.reach(*this);
        const Pages pages(*app);
        tap(hasty.target);
        finishRequests();
        EXPECT_EQ(pages.opened, QStringList{hasty.page});
    }
}

/// On the way to a control: what to tap, if anything, and what can then be worked.
struct Step
{
    QString tap;
    QString ready;
};

/// Opens a device's page and takes the steps on it in turn.
std::function<void(Journey &)> onPageOf(const QString &device, const QList<Step> &steps)
{
    return [device, steps](Journey &journey) {
        journey.openDevice(device);
        for (const Step &step : steps) {
            if (!step.tap.isEmpty())
                journey.tap(step.tap);
            journey.waitUntil([&] { return journey.isEnabled(step.ready); });
        }
    };
}

/// A switch that sends a command as it is toggled, on the page that shows it.
struct HastySwitch
{
    const char *name;
    std::function<void(Journey &)> open;
    QString target;
    /// What carries its command.
    QString method = "Node_ClusterCommand";
};

const HastySwitch SWITCHES[] = {
    {"an I/O module's output", onPageOf("Workshop I/O", {{{}, "Switch Output 3"}}), "Switch Output 3"},
    {"a sprinkler zone", onPageOf("Lawn sprinklers", {{{}, "Water Zone 2"}}), "Water Zone 2"},
    {"a wizard's row",
     [](Journey &journey) {
         journey.tap("wizards_tab");
         journey.finishRequests();
     },
     "actions_list > Weekday wake-up > enabled_button", "Action_EnableDisableAction"},
};

// However fast the finger comes down again on a switch, and however fast its device answers, the gesture
// toggles it once and sends what one tap sends.
TEST_P(HastyTapJourney, ADoubleOrTripleTapTogglesASwitchOnce)
{
    for (const HastySwitch &hasty : SWITCHES) {
        SCOPED_TRACE(hasty.name);
        startInSampleHome();
        hasty.open(*this);
        const bool wasOn = isChecked(hasty.target);
        // What the switch sends, and its state after, each time from the same state.
        const auto toggle = [&](int count) {
            gateway.server.forgetRequests();
            if (count == 1)
                tap(hasty.target);
            else
                taps(hasty.target, count, 60ms);
            clock.advance(3s);
            finishRequests();
            waitUntil([&] { return isEnabled(hasty.target); });
            const auto outcome =
                std::pair(gateway.server.requests(hasty.method).size(), isChecked(hasty.target));
            tap(hasty.target);
            clock.advance(3s);
            finishRequests();
            waitUntil([&] { return isEnabled(hasty.target) && isChecked(hasty.target) == wasOn; });
            return outcome;
        };
        const auto once = toggle(1);
        EXPECT_NE(once.second, wasOn);
        for (const int count : {2, 3}) {
            SCOPED_TRACE(std::to_string(count) + " taps");
            EXPECT_EQ(toggle(count), once);
        }
    }
}

/// A button on a device's page that sends a command, and what readies it.
struct HastyCommand
{
    const char *name;
    std::function<void(Journey &)> open;
    QString target;
    std::function<void(Journey &)> prepare = [](Journey &) {};
};

const HastyCommand COMMANDS[] = {
    {"an I/O module's house code", onPageOf("Workshop I/O", {{"configuration_button", "x10_house_tf"}}),
     "save_x10_btn", [](Journey &journey) { journey.type("x10_house_tf", "c"); }},
    {"a sprinkler controller's house code", onPageOf("Flower beds", {{"configuration2_button", "house_tf"}}),
     "read_house_btn", [](Journey &journey) { journey.type("house_tf", "d"); }},
    {"a sprinkler controller's meter reset", onPageOf("Flower beds", {{"configuration2_button", "house_tf"}}),
     "read_meter_btn"},
    {"a sprinkler program's timers",
     onPageOf("Lawn sprinklers", {{{}, "p1"}, {"configuration_button", "save_btn"}}), "save_btn"},
    {"a load controller's calibration", onPageOf("Pool pump", {{{}, "save_calib"}}), "save_calib",
     [](Journey &journey) { journey.type("calib_tf", "12"); }},
};

// However fast the finger comes down again on a button that sends a command, and however fast the device
// answers, the gesture sends what one tap sends.
TEST_P(HastyTapJourney, ADoubleOrTripleTapOnACommandButtonSendsOnce)
{
    for (const HastyCommand &hasty : COMMANDS) {
        SCOPED_TRACE(hasty.name);
        startInSampleHome();
        hasty.open(*this);
        clock.advance(3s);
        finishRequests();
        const auto give = [&](int count, Milliseconds gap) {
            hasty.prepare(*this);
            gateway.server.forgetRequests();
            taps(hasty.target, count, gap);
            clock.advance(3s);
            finishRequests();
            // What tells the outcome in a message.
            if (app->messagePopup()->isOpen())
                tap("OK");
            waitUntil([&] { return isEnabled(hasty.target); });
            QStringList frames;
            for (const sim::Request &request : gateway.server.requests("Node_ClusterCommand"))
                frames.append(request.values().mid(5).join(','));
            return frames;
        };
        const QStringList once = give(1, 0ms);
        EXPECT_FALSE(once.isEmpty());
        // The last comes as slowly as taps of one gesture may, each close to the one before.
        for (const auto &[count, gap] : {std::pair(2, 60ms), std::pair(3, 60ms), std::pair(3, 350ms)}) {
            SCOPED_TRACE(std::to_string(count) + " taps " + std::to_string(gap.count()) + " ms apart");
            EXPECT_EQ(give(count, gap), once);
        }
    }
}

// A question's answer is the gesture's one action: the rest of a hasty double tap on "Yes" leaves alone
// what the answer brought, here the message that the name is missing, where "OK" takes the place of "Yes".
TEST_P(HastyTapJourney, ADoubleTapOnYesLeavesTheMessageThatTheYesBrought)
{
    startInSampleHome();
    tap("scenes_tab");
    finishRequests();
    tap("scenes_list > Good night");
    finishRequests();
    type("scene_name", "");
    press(Qt::Key_Escape);
    ASSERT_TRUE(app->messagePopup()->isYesNo());
    taps("ok_button", 2, 60ms);
    finishRequests();
    ASSERT_TRUE(app->messagePopup()->isOpen());
    EXPECT_EQ(app->messagePopup()->message(), "Please write a name for the scene.");
}

IN_BOTH_LAYOUTS(HastyTapJourney);

} // namespace
