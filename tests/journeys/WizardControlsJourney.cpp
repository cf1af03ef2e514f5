/*
 * Adds effects and conditions to the first wizard of the sample home through their editors, and
 * compares the bytes that reach the simulated gateway with what the control showed. A test calls
 * add() to open an editor on a device and state, works the control, then calls save() and reads
 * the newest item with lastEffect() or lastCondition(). These look only at the last item, so each
 * save has to be finished before the check.
 */
#include "journeys/harness/Journey.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/actions/effects/EditEffectView.h"

using testing::ElementsAre;

namespace {

/// The component controls inside the wizard editors. Save follows the last input with no time between.
class WizardControlsJourney : public Journey
{
protected:
    // The wizards have to be read before a test begins, as add() takes the first one from the
    // app's list.
    void SetUp() override
    {
        startInSampleHome();
        communications().getActions(true);
        waitUntil([] { return !communications().GettingActions(); });
    }

    template<typename Editor>
    void add(const QString &device, const QString &state)
    {
        // The nullopt stands where an existing item would be passed, so the editor makes a new
        // one.
        auto &editor = open<Editor>(communications().getActions().value().first(), std::nullopt);
        choose("device_list", device);
        // Takes the first state whose name contains the text. An empty text matches every name and
        // so chooses the first state, as for "Outdoor temperature".
        choose("sel_dev_states", editor.picker()->stateNames().filter(state).value(0));
    }

    void save(const QString &screen)
    {
        find("component_holder");
        screenshot("wizard-" + screen);
        tap("save_btn");
        finishRequests();
    }

    // Refers to the gateway's own item and needs at least one effect there.
    const sim::Effect &lastEffect() { return *std::prev(gateway.home.wizards.begin()->effects.end()); }
    const sim::Condition &lastCondition()
    {
        return *std::prev(gateway.home.wizards.begin()->conditions.end());
    }
};

TEST_P(WizardControlsJourney, EffectsAreSavedAsTheControlShowsThem)
{
    add<EditEffectView>("Lawn sprinklers", "Change timer to");
    slide("slider", 1);
    save("budget");
    EXPECT_EQ(lastEffect().arguments.last(), 250);

    add<EditEffectView>("Siren", "Fire");
    choose("component_holder > minutes_spinner", "1");
    save("siren");
    EXPECT_THAT(lastEffect().arguments, ElementsAre(2, 0, 63));

    add<EditEffectView>("Workshop I/O", "Control Outputs");
    tap("tile R2 > states_button");
    tap("tile R4 > states_button");
    save("relays");
    // Output n is bit n - 1: R2 sets 0b0010 and R4 sets 0b1000.
    EXPECT_EQ(lastEffect().arguments.last(), 0b1010);

    add<EditEffectView>("Thermostat", "Change Heating set point");
    choose("value_spinner", "68");
    save("set-point");
    // 68 °F are 20 °C, sent as 2000 hundredths of a degree with the high byte first: 7, then 208.
    EXPECT_THAT(lastEffect().arguments.last(2), ElementsAre(2000 >> 8, 2000 & 0xFF));
}

TEST_P(WizardControlsJourney, ConditionsAreSavedAsTheControlShowsThem)
{
    add<EditConditionView>("TV plug", "Current Summation");
    tap("Less than");
    type("value_tf", "0.2");
    save("energy");
    EXPECT_EQ(lastCondition().comparison, Condition::LESS);
    // The typed 0.2 is sent in thousandths, as 200.
    EXPECT_EQ(lastCondition().value.last(), 200);

    add<EditConditionView>("Outdoor temperature", "");
    choose("value_spinner", "68");
    save("temperature");
    EXPECT_THAT(lastCondition().value.last(2), ElementsAre(2000 >> 8, 2000 & 0xFF));

    add<EditConditionView>("Pool pump", "Speed");
    slide("slider", 0.5);
    save("speed");
    EXPECT_EQ(lastCondition().value.last(), 128);

    add<EditConditionView>("Workshop I/O", "Input");
    tap("tile D Input 2 > states_button");
    save("inputs");
    EXPECT_THAT(lastCondition().value, testing::Contains(0b10));
}

// The editor sets the delay while its minutes still glide from a flick: the wheel stops on what was set,
// rather than choose once more where the glide was cut short.
TEST_P(WizardControlsJourney, AWheelSetWhileItGlidesShowsWhatWasSet)
{
    auto &editor = open<EditEffectView>(communications().getActions().value().first(), std::nullopt);
    tap("delay_txt");
    tabTo("delay_offset_picker > minutes_spinner");
    QQuickItem &wheel = find("delay_offset_picker > minutes_spinner > choices");
    const QPoint middle = wheel.mapToScene({wheel.width() / 2, wheel.height() / 2}).toPoint();
    drag(middle, middle - QPoint(0, 90), 3);
    // If the wheel had already stopped, the rest would prove nothing about a glide.
    ASSERT_TRUE(wheel.property("moving").toBool());
    // Seven minutes in seconds, set past the wheel, which has to follow.
    editor.delay()->setOffset(7 * 60);
    // Time enough for the cut glide to make its own choice, if it still did.
    clock.advance(3s);
    settle();
    EXPECT_EQ(find("delay_offset_picker > minutes_spinner").property("currentIndex").toInt(), 7);
    EXPECT_EQ(editor.delay()->getTimeSpan(), 7u * 60);
}

IN_BOTH_LAYOUTS(WizardControlsJourney);

} // namespace
