/*
 * Works the irrigation pages as a user would and compares them with two simulated controllers, the
 * Pluvix "Lawn sprinklers" and the Flora "Flower beds". The fixture starts in the sample home and
 * opens a controller, waiting until its buttons are enabled. The tests then tap, type and move the
 * clock, and check both the page and the state held in the simulator. Some also change or mute the
 * simulator directly, so that the controller acts by itself or stays silent.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/processors/irrigation/Irrigation.h"
#include "simulator/devices/irrigation/Flora.h"
#include "simulator/devices/irrigation/Pluvix.h"
#include "ui/devices/templates/ControlPage.h"

using sim::Flora;
using testing::ElementsAre;

namespace {

class IrrigationJourney : public Journey
{
protected:
    void SetUp() override { startInSampleHome(); }

    sim::Pluvix &pluvix() { return gateway.device<sim::Pluvix>("Lawn sprinklers"); }
    Flora &flora() { return gateway.device<Flora>("Flower beds"); }

    // Controls are locked while a request is under way, so their return tells a test that the
    // exchange is over and the simulator can be compared.
    void waitUntilEnabled(const QString &target)
    {
        waitUntil([&] { return isEnabled(target); });
    }

    void openController(const QString &name)
    {
        openDevice(name);
        waitUntilEnabled("p1");
    }

    // The save button is enabled once the run times on show have been read, so a test can edit
    // them right after this.
    void openTimers(const QString &name)
    {
        openController(name);
        tap("configuration_button");
        waitUntilEnabled("save_btn");
    }
};

TEST_P(IrrigationJourney, ZonesAndProgramsRunAndTheTimeCountsDown)
{
    openController("Lawn sprinklers");
    EXPECT_FALSE(sees("configuration2_button"));
    tap("Water Zone 2");
    waitFor("Zone 2 > 9:55");
    EXPECT_EQ(pluvix().watering.zone(), 2);
    screenshot("pluvix-zones");

    tap("p3");
    EXPECT_FALSE(isEnabled("p1"));
    waitUntilEnabled("p1");
    EXPECT_EQ(pluvix().watering.program(), 3);
    EXPECT_TRUE(isChecked("p3"));
    // The program takes over from the zone started by hand and begins at zone 1, so zone 2 has to
    // lose its mark.
    EXPECT_TRUE(isChecked("Water Zone 1"));
    EXPECT_FALSE(isChecked("Water Zone 2"));
    EXPECT_FALSE(sees("next_zone"));

    // The gateway takes the change, so the silence is the controller's.
    pluvix().setMuted(true);
    tap("p3");
    waitFor(ControlPage::DEVICE_SILENT);
    EXPECT_TRUE(isEnabled("p3"));
    // The second tap got no answer, so the page goes on showing the last state it knows: program 3
    // running.
    EXPECT_TRUE(isChecked("p3"));
}

TEST_P(IrrigationJourney, OnlyTheBudgetThatRestsIsSent)
{
    openController("Lawn sprinklers");
    choose("percent_spinner", "101%");
    clock.advance(2s);
    pluvix().watering.runZone(1);
    choose("percent_spinner", "102%");
    clock.advance(2s);
    // Four seconds have passed since 101% was chosen but only two since 102%, so the second choice
    // must have started the wait again. Neither value has been sent yet.
    EXPECT_EQ(pluvix().watering.budget, 100);
    clock.advance(2s);
    EXPECT_EQ(pluvix().watering.budget, 102);
    EXPECT_TRUE(isEnabled("percent_spinner"));
    EXPECT_EQ(find("percent_spinner").property("currentIndex"), 102);

    choose("percent_spinner", "103%");
    waitFor("Sending the water budget...", 3s);
    EXPECT_TRUE(isEnabled("percent_spinner"));
    waitUntilGone("Sending the water budget...");
    EXPECT_EQ(pluvix().watering.budget, 103);
}

TEST_P(IrrigationJourney, PumpZonesAreChosenUpToTheLimit)
{
    // One bit per zone, zone 1 lowest: adding zone 2 to 0b0001 gives 0b0011, and taking zone 1 out
    // then leaves 0b0010.
    pluvix().pumps = 0b0001;
    openController("Lawn sprinklers");
    hold("Zone 2");
    tap("Yes");
    waitUntil([&] { return texts("Zone 2").contains("Pump"); });
    EXPECT_EQ(pluvix().pumps, 0b0011u);
    EXPECT_FALSE(sees("Water Zone 2"));
    screenshot("pluvix-pumps");

    hold("Zone 3");
    EXPECT_TRUE(sees("Maximum number of zones configurable for pump control is 2"));
    tap("OK");
    hold("Zone 1");
    EXPECT_TRUE(sees("Do you want to disable the zone as pump control?"));
    tap("Yes");
    waitFor("Water Zone 1");
    EXPECT_EQ(pluvix().pumps, 0b0010u);
}

TEST_P(IrrigationJourney, ZonesAreRenamedAlsoBeyondAShortStoredList)
{
    auto &store = PersistenceController::Instance();
    const QString key = irrigation::zoneNamesKey(pluvix().node.address);
    // Stored before the page opens, with a single name. Renaming zone 3 writes index 2, so the gap
    // at index 1 has to be filled with the default name "Zone 2".
    store.save(key, QStringList{"Front lawn"});
    openController("Lawn sprinklers");
    tap("Zone 3");
    type("name_ti", "Roses");
    screenshot("zone-edit");
    tap("save_btn");
    find("Roses");
    EXPECT_THAT(store.load(key).toStringList(), ElementsAre("Front lawn", "Zone 2", "Roses"));
}

TEST_P(IrrigationJourney, RunTimesAreSavedIntoTheSetOnShow)
{
    // Indexed by set, then by zone, both from 0. Set 0 is on show when the timers open, and p2_btn
    // leads to set 2.
    const auto &runTimes = pluvix().watering.runTimes;
    openTimers("Lawn sprinklers");
    EXPECT_EQ(textOf("Lawn sprinklers Irrigation Run time of Zone 1"), "10");
    screenshot("pluvix-timers");

    type("Lawn sprinklers Irrigation Run time of Zone 1", "");
    tap("save_btn");
    tap("OK");
    EXPECT_EQ(runTimes[0][0], 10min);
    type("Lawn sprinklers Irrigation Run time of Zone 1", "218");
    EXPECT_TRUE(sees("Please select a valid timer value between 0 and 217"));
    tap("OK");
    // Leaving a set with an unsaved edit asks first, and Yes saves it before the next set is
    // shown. The refused 218 arrives as 217, the upper limit.
    tap("p2_btn");
    tap("Yes");
    waitUntilEnabled("save_btn");
    EXPECT_EQ(runTimes[0][0], 217min);
    EXPECT_EQ(textOf("Lawn sprinklers Irrigation Run time of Zone 5"), "0");
    clock.advance(2s);

    // A fraction is refused as it stands, not read as another whole number.
    type("Lawn sprinklers Irrigation Run time of Zone 5", "12.7");
    EXPECT_EQ(textOf("Lawn sprinklers Irrigation Run time of Zone 5"), "12.7");
    tap("save_btn");
    EXPECT_THAT(app->messagePopup()->message().toStdString(),
                testing::HasSubstr("Please select a valid timer value"));
    tap("OK");
    type("Lawn sprinklers Irrigation Run time of Zone 5", "12");
    // The edit outlives the way back to the controller's page: after reopening, the same set is on
    // show, and saving sends its 12 minutes to runTimes[2][4], not to set 0.
    tap("back_button");
    EXPECT_TRUE(sees("p1"));
    tap("configuration_button");
    tap("save_btn");
    waitUntilEnabled("save_btn");
    EXPECT_EQ(runTimes[2][4], 12min);
    EXPECT_EQ(runTimes[0][4], 10min);
    EXPECT_EQ(textOf("Lawn sprinklers Irrigation Run time of Zone 5"), "12");
}

TEST_P(IrrigationJourney, ThePollOfARunningZoneLeavesEditedRunTimesAlone)
{
    // A running zone is polled, and that poll is what brings the 7 minutes set below to the page.
    pluvix().watering.runZone(3);
    openTimers("Lawn sprinklers");
    type("Lawn sprinklers Irrigation Run time of Zone 1", "25");
    pluvix().watering.runTimes[0][1] = 7min;
    waitUntil([&] { return textOf("Lawn sprinklers Irrigation Run time of Zone 2") == "7"; }, 4min);
    EXPECT_EQ(textOf("Lawn sprinklers Irrigation Run time of Zone 1"), "25");
    tap("save_btn");
    waitUntilEnabled("save_btn");
    EXPECT_EQ(pluvix().watering.runTimes[0][0], 25min);
    EXPECT_EQ(pluvix().watering.runTimes[0][1], 7min);
}

TEST_P(IrrigationJourney, ASetThatComesAfterItsSilenceTakesBackTheAlert)
{
    pluvix().watering.runZone(3);
    openController("Lawn sprinklers");
    // Muted once the controller's page is ready but before the timers open, so that the read of
    // the set is what goes unanswered.
    pluvix().setMuted(true);
    tap("configuration_button");
    waitFor(BoundedWait::NO_ANSWER);
    pluvix().setMuted(false);
    // The poll of the running zone reads the set after all.
    waitUntil([&] { return textOf("Lawn sprinklers Irrigation Run time of Zone 1") != ""; }, 4min);
    waitUntilGone(BoundedWait::NO_ANSWER);
}

TEST_P(IrrigationJourney, ASetThatWasNotReadCannotBeSaved)
{
    openTimers("Flower beds");
    flora().setMuted(true);
    tap("p1_btn");
    // No run time is shown until the set's own arrive.
    EXPECT_EQ(textOf("Flower beds Irrigation Run time of Zone 1"), "");
    screenshot("flora-timers-loading");
    waitFor(BoundedWait::NO_ANSWER);
    EXPECT_EQ(textOf("Flower beds Irrigation Run time of Zone 8"), "");
    EXPECT_FALSE(isEnabled("save_btn"));
    flora().setMuted(false);
    // The failed read left the page without a set to save. Tapping the same button again asks for
    // it anew.
    tap("p1_btn");
    waitUntilEnabled("save_btn");
    type("Flower beds Irrigation Run time of Zone 8", "255");
    tap("save_btn");
    waitUntilEnabled("save_btn");
    // Zone 8 alone was edited, so the others must come back as they were. 255 is accepted here,
    // while the Pluvix stops at 217.
    EXPECT_THAT(flora().watering.runTimes[1], ElementsAre(5min, 5min, 5min, 5min, 0min, 0min, 0min, 255min));
}

TEST_P(IrrigationJourney, AFlorasProgramSkipsZones)
{
    openController("Flower beds");
    EXPECT_EQ(PersistenceController::Instance()
                  .load(irrigation::zoneNamesKey(flora().node.address))
                  .toList()
                  .size(),
              8);
    EXPECT_FALSE(sees("percent_spinner"));
    EXPECT_FALSE(sees("next_zone"));
    tap("p2");
    waitUntilEnabled("p1");
    tap("next_zone");
    waitUntil([&] { return isChecked("Water Zone 2"); }, 1s);
    EXPECT_EQ(flora().watering.zone(), 2);
    screenshot("flora-zones");
    tap("prev_zone");
    waitUntil([&] { return flora().watering.zone() == 1; }, 1s);
}

// A program is switched by one change per gesture, however hasty the taps and fast the controller. Each
// change sends the stop frame first, so that either way it takes two frames.
TEST_P(IrrigationJourney, AFlorasProgramIsSwitchedOncePerGesture)
{
    // Counts over all the frames so far, so a round has to take the difference from its own start.
    const auto switches = [&] {
        return std::ranges::count_if(flora().frames(), [](const sim::Frame &frame) {
            return frame.payload.size() == 2 && (frame.payload[0] == 0x42 || frame.payload[0] == 0x43);
        });
    };
    openController("Flower beds");
    for (const int taps : {1, 2, 3}) {
        // On comes before off, so the program is stopped again when the next number of taps
        // begins.
        for (const bool on : {true, false}) {
            SCOPED_TRACE(testing::Message() << taps << " taps, switching " << (on ? "on" : "off"));
            const auto before = switches();
            // The loop variable hides the inherited method of the same name, hence the this->.
            this->taps("p2", taps, 60ms);
            clock.advance(2s);
            finishRequests();
            waitUntilEnabled("p1");
            EXPECT_EQ(isChecked("p2"), on);
            EXPECT_EQ(flora().watering.program(), on ? 2 : 0);
            EXPECT_EQ(switches() - before, 2);
        }
    }
}

TEST_P(IrrigationJourney, AFlorasSettingsAreSet)
{
    flora().gallons = 300;
    openController("Flower beds");
    tap("configuration2_button");
    waitUntilEnabled("house_tf");
    EXPECT_EQ(textOf("meter_tf"), "300");
    screenshot("flora-settings");

    type("house_tf", "d");
    for (const QString flag : {"qkinhibitChange", "rain", "valveBx", "meterBx"}) {
        tap(flag + " > switch");
        waitUntilEnabled(flag + " > switch");
    }
    EXPECT_EQ(flora().configuration, Flora::Inhibited | Flora::RainSensor | Flora::MeterBroadcast);
    // This switch is the inverse of its flag: the controller is inhibited while the switch is off.
    EXPECT_FALSE(isChecked("qkinhibitChange > switch"));

    tap("read_house_btn");
    waitUntilEnabled("house_tf");
    // House letters are numbered from 0, so D is 3. The small letter typed above comes back as a
    // capital.
    EXPECT_EQ(flora().memory[Flora::HOUSE_ADDRESS], 3);
    EXPECT_EQ(textOf("house_tf"), "D");

    tap("read_meter_btn");
    waitUntil([&] { return textOf("meter_tf") == "0"; });
    // Whatever the button's id says, tapping it clears the meter, from 300 to 0 on the controller
    // too.
    EXPECT_EQ(flora().gallons, 0);
}

IN_BOTH_LAYOUTS(IrrigationJourney);

} // namespace
