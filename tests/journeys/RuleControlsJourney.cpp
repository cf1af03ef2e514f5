/*
 * Drives the controls that set a condition, an effect or a scene responder through taps, typing
 * and slides, and compares what the screen says with the record underneath. Each edit helper
 * passes its own rule set to edit(), which builds a new picker, chooses a device and a state by
 * name, and shows them in a small QML form. From then on the picker's current component holds the
 * record, so a test has to call an edit helper before it uses edited(), the summary texts or
 * reopen(). Every further edit call starts over with a new picker and form.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/PersistenceController.h"
#include "ui/AppWindow.h"
#include "ui/components/DeviceStatePicker.h"

#include <QQmlComponent>

using testing::ElementsAre;

namespace {

using Control = Tmpl_ComponentTemplate;

/// The controls as the condition, effect and scene editors show them: under a device and state picker.
class RuleControlsJourney : public Journey
{
protected:
    void SetUp() override
    {
        startInSampleHome();
        open<EmptyView>();
    }

    // The form is bound to m_picker, so it goes while the picker still exists.
    void TearDown() override { m_form.reset(); }

    // An empty state picks the device's first one, since every name contains the empty string.
    void editCondition(const QString &device, const QString &state)
    {
        edit({&Inclusion::condition, [](ExtendedDevice &one) { return one.getConditionStates({}); },
              [](const DeviceState &chosen) {
                  // The component first gets a blank condition to edit, then the data and the name
                  // that belong to the chosen state.
                  chosen.component->setInitialData(Condition());
                  chosen.component->setData(chosen.data, chosen.vp_name);
              },
              Control::CONDITION_STATE},
             device, state);
    }

    void editEffect(const QString &device, const QString &state)
    {
        edit({&Inclusion::effect, [](ExtendedDevice &one) { return one.getEffectStates({}); },
              [](const DeviceState &chosen) {
                  // The effect goes in as the second argument, with nothing in the place of the
                  // condition.
                  chosen.component->setInitialData(std::nullopt, Effect());
                  chosen.component->setData(chosen.data, chosen.vp_name);
              },
              Control::EFFECT_STATE},
             device, state);
    }

    void editResponder(const QString &device, const scnResponder &responder, const QString &state = {})
    {
        // The responder is captured by copy because the rules are moved into the picker, which
        // outlives this call and the caller's argument.
        edit({&Inclusion::scene_responder,
              [](ExtendedDevice &one) { return one.getSceneResponderStates({}); },
              [=](const DeviceState &chosen) { chosen.component->setInitialSceneResponderData(responder); },
              Control::SCENE_RESPONDER_STATE},
             device, state);
    }

    // Looks the component up through the picker each time, so a reference kept from before another
    // edit call must not be used after it.
    ComponentTemplate &edited() const { return *m_picker->state()->component; }
    QString conditionText() const { return edited().getConditionSumamry(*edited().InnerCondition()).text; }
    QString effectText() const { return edited().getEffectSumamry(*edited().InnerEffect()).text; }

    /// Takes the control off the screen and back, as opening its record again does.
    void reopen()
    {
        // The stage is the picker itself, and the component with its record stays in place. What
        // shows afterwards has therefore been read back from the record.
        m_picker->control()->removeFromStage(&*m_picker);
        m_picker->control()->addToStage(&*m_picker);
        settle();
    }

private:
    void edit(DeviceStatePicker::Rules rules, const QString &device, const QString &state)
    {
        // The old form has to go first: emplace() destroys the picker that its items are bound to.
        m_form.reset();
        m_picker.emplace(std::move(rules));
        m_picker->open(std::nullopt);
        // The device name must match in full, whereas the state below is matched by any part of
        // its name, case included.
        m_picker->chooseDevice(int(m_picker->deviceNames().indexOf(device)));
        const QStringList states = m_picker->stateNames();
        // Guards the first() below, which needs a non-empty list, and prints the states on offer
        // when none matches.
        ASSERT_FALSE(states.filter(state).isEmpty()) << states.join(", ").toStdString();
        m_picker->chooseState(int(states.indexOf(states.filter(state).first())));

        QQmlComponent form(app->window().engine());
        form.setData(R"(import Vellune
                        Form {
                            property alias picker: skin.picker
                            anchors.topMargin: Theme.barHeight
                            Section { DeviceStatePickerSkin { id: skin } }
                        })",
                     {});
        // Parent and picker are passed as initial properties so that they are set before the
        // form's bindings are first evaluated.
        m_form.reset(form.createWithInitialProperties({{"parent", QVariant::fromValue(&find("content_pane"))},
                                                       {"picker", QVariant::fromValue(&*m_picker)}}));
        ASSERT_TRUE(m_form) << form.errorString();
        settle();
    }

    std::optional<DeviceStatePicker> m_picker;
    // Declared after m_picker so that it is destroyed before it.
    std::unique_ptr<QObject> m_form;
};

TEST_P(RuleControlsJourney, ATemperatureIsPickedInEitherUnit)
{
    editCondition("Outdoor temperature", "");
    choose("value_spinner", "72");
    tap("Greater than");
    EXPECT_EQ(textOf("label"), "Greater than 72 °F");
    EXPECT_TRUE(isChecked("type_toggle"));
    screenshot("temperature-condition");

    tap("Less than");
    // Switching the unit keeps the number and doesn't convert it: 72 °F becomes 72 °C. The choice
    // of unit is also saved as a preference.
    tap("type_toggle");
    EXPECT_EQ(textOf("label"), "Less than 72 °C");
    EXPECT_TRUE(conditionText().endsWith("72°C")) << conditionText();
    EXPECT_EQ(edited().InnerCondition()->operator_, Condition::LESS);
    EXPECT_EQ(PersistenceController::Instance().load(PersistenceController::TEMP_TYPE), "celsius");

    editCondition("Bedroom humidity", "");
    choose("value_spinner", "60");
    EXPECT_TRUE(conditionText().contains("60")) << conditionText();
    EXPECT_FALSE(sees("type_toggle"));
}

TEST_P(RuleControlsJourney, AValueOutsideTheListStaysStoredUntilTheUserPicks)
{
    editCondition("Thermostat", "Temperature is");
    // Goes straight to the component, past the spinner, with a number that the spinner doesn't
    // offer. Reopened, the label shows 0 while the record still holds -20, so merely showing a
    // control must not write to it.
    edited().setData({-20, Comparison::STATE_LESS});
    const Condition stored = *edited().InnerCondition();
    reopen();
    EXPECT_EQ(edited().InnerCondition(), stored);
    EXPECT_EQ(textOf("label"), "Less than 0 °F");
}

TEST_P(RuleControlsJourney, ASetPointIsPickedForItsSide)
{
    editEffect("Thermostat", "Change Cooling set point");
    choose("value_spinner", "75");
    EXPECT_EQ(textOf("label"), "Change Cooling Set Point to 75 °F");
    EXPECT_EQ(effectText(), "Change cooling set point to 75°F");
    EXPECT_FALSE(sees("greater_less_toggle"));
    screenshot("set-point-effect");

    editCondition("Workshop thermostat", "Heating set point is");
    choose("value_spinner", "60");
    tap("Less than");
    EXPECT_EQ(textOf("label"), "Less than 60 °F");
    EXPECT_TRUE(conditionText().startsWith("heating")) << conditionText();
}

TEST_P(RuleControlsJourney, ATypedNumberIsStoredAtOnceAndAnythingElseNever)
{
    editCondition("TV plug", "Current Summation");
    tap("Greater than");
    type("value_tf", "12.50");
    EXPECT_EQ(textOf("label"), "Greater than 12.5 kWh");
    // The label shows the number as parsed, but the field keeps the trailing zero that was typed.
    EXPECT_EQ(textOf("value_tf"), "12.50");
    tap("Less than");
    press(Qt::Key_Return);
    EXPECT_TRUE(conditionText().contains("12.5")) << conditionText();
    const Condition stored = *edited().InnerCondition();

    // What isn't a number is kept as typed and refused, not read as another number.
    for (const char *text : {"", "-", "-3", "99999999999", "7x", "1.2.5"}) {
        // Several of these begin with a valid number, such as "7x" and "1.2.5", so a parser that
        // stops at the first bad character would change the record.
        type("value_tf", text);
        EXPECT_EQ(textOf("value_tf"), text);
        EXPECT_EQ(edited().InnerCondition(), stored) << text;
        EXPECT_TRUE(sees("value_refused")) << text;
    }
    type("value_tf", "");
    screenshot("energy-condition");
    // Return on a refused text brings back the stored number, now in its short form, 12.5.
    press(Qt::Key_Return);
    EXPECT_EQ(textOf("value_tf"), "12.5");
    EXPECT_EQ(textOf("label"), "Less than 12.5 kWh");
}

TEST_P(RuleControlsJourney, AWarningKeepsItsKindAndTakesADuration)
{
    editEffect("Siren", "Fire");
    choose("minutes_spinner", "1");
    choose("seconds_spinner", "30");
    // The last two arguments are the seconds, high byte first: 1 min 30 s is 90, hence 0 and 90.
    // The 2 in front comes with the chosen warning and stays the same.
    EXPECT_THAT(edited().InnerEffect()->methodArgs, ElementsAre(2, 0, 90));
    screenshot("siren-effect");

    choose("minutes_spinner", "30");
    // 18 h 30 min 30 s is 66630 seconds, more than two bytes hold. The duration stops at 65535,
    // which is 18 h 12 min 15 s, so the minutes spinner moves back to 12.
    choose("hours_spinner", "18");
    EXPECT_THAT(edited().InnerEffect()->methodArgs, ElementsAre(2, 0xFF, 0xFF));
    EXPECT_EQ(find("minutes_spinner").property("currentIndex"), 12);
}

TEST_P(RuleControlsJourney, ASpeedIsSlidInConditionsAndEffects)
{
    editCondition("Pool pump", "Speed");
    slide("slider", 0.5);
    tap("Greater than");
    EXPECT_EQ(textOf("label_condition_effect"), "Speed is Greater than Low");
    EXPECT_EQ(edited().InnerCondition()->attributesValue.last(), 128);
    screenshot("speed-condition");

    editEffect("Pool pump", "Speed");
    slide("slider", 1);
    EXPECT_EQ(textOf("label_condition_effect"), "Change Speed to High");
    EXPECT_FALSE(sees("slider_ramp"));
}

TEST_P(RuleControlsJourney, ASceneMemberHasALevelAndARamp)
{
    editResponder("Wall sconces", {});
    slide("slider", 0.6);
    slide("slider_ramp", 2.0 / 3);
    EXPECT_EQ(textOf("ramp_label"), "Ramp rate: 1.5 mins");
    // A copy, so the slides that follow can't alter what is restored later.
    const scnResponder stored = *edited().InnerSceneResponder();

    slide("slider", 0.1);
    EXPECT_EQ(textOf("ramp_label"), "Ramp rate: 1.5 mins");
    // Moves the ramp away from the stored value, so that the 1.5 mins seen below can only come
    // from the record passed in.
    slide("slider_ramp", 0);
    editResponder("Wall sconces", stored);
    EXPECT_EQ(edited().InnerSceneResponder(), stored);
    EXPECT_EQ(textOf("label_condition_effect"), "Change Level to 60%");
    EXPECT_EQ(textOf("ramp_label"), "Ramp rate: 1.5 mins");
    screenshot("ramp-responder");
}

TEST_P(RuleControlsJourney, AConditionLeavesOutTheChannelsThatWereNotTapped)
{
    editCondition("Workshop I/O", "Input");
    tap("tile D Input 2 > states_button");
    // The first tap on a channel asks for ON and the second for OFF, which is why Input 6 is
    // tapped twice.
    tap("tile A Input 6 > states_button");
    tap("tile A Input 6 > states_button");
    EXPECT_EQ(conditionText(), "Input 2 is ON and 6 is OFF");
    screenshot("io-condition");

    editCondition("Workshop I/O", "Output");
    EXPECT_FALSE(sees("D Input 1"));
    tap("tile Output 1 > states_button");
    // Output 1 must survive the reopening, or the summary would name Output 3 alone.
    reopen();
    tap("tile Output 3 > states_button");
    EXPECT_EQ(conditionText(), "Outputs 1,3 are ON");
}

TEST_P(RuleControlsJourney, AnEffectSwitchesOneRelayOrSetsThemAll)
{
    editEffect("Workshop I/O", "Control Outputs");
    EXPECT_EQ(effectText(), "Turn OFF Output 1");
    // From OFF a tap would leave the relay out, but it is the only one chosen, so it goes on to
    // ON.
    tap("tile R1 > states_button");
    EXPECT_EQ(effectText(), "Turn ON Output 1") << "the last relay can't be left out";

    // With a second relay chosen the effect sets all four, and the untouched R2 and R3 are sent as
    // OFF.
    tap("tile R4 > states_button");
    EXPECT_EQ(effectText(), "Set: Relays ON:R1, R4 Relays OFF:R2, R3");
    screenshot("io-effect");
    // Two taps take R1 from ON through OFF to left out. R4 alone remains, and the effect is again
    // one for a single relay.
    tap("tile R1 > states_button");
    tap("tile R1 > states_button");
    EXPECT_EQ(effectText(), "Turn ON Output 4");
}

TEST_P(RuleControlsJourney, ASceneMemberHasEachRelayOnOrOff)
{
    scnResponder stored;
    // The last byte has one bit per relay, R1 lowest, so 0b0011 means R1 and R2 are on.
    stored.ResponderExtField = {0, 0, 0x80, 0b0011};
    editResponder("Workshop I/O", stored, "Multiple Outputs");
    EXPECT_EQ(edited().InnerSceneResponder()->ResponderExtField, stored.ResponderExtField);
    for (const QString relay : {"R1", "R3", "R4", "R4", "R4"})
        tap("tile " + relay + " > states_button");
    // One tap turns R1 off and R3 on, three turn R4 on, and the untouched R2 stays on: 0b1110. R4
    // shows that there are only two positions here, as with a third one three taps would end where
    // they began. The bytes before it are kept.
    EXPECT_THAT(edited().InnerSceneResponder()->ResponderExtField, ElementsAre(0, 0, 0x80, 0b1110));
    screenshot("io-responder");
}

TEST_P(RuleControlsJourney, AWaterBudgetIsStoredAtOnce)
{
    editEffect("Lawn sprinklers", "Change timer to");
    // The far end of the slider is 250%, and the effect holds it without any further confirmation.
    slide("slider", 1);
    EXPECT_EQ(textOf("label_effect"), "Change timer to 250%");
    EXPECT_EQ(effectText(), "Change Timer to 250% of");
    screenshot("budget-effect");
}

IN_BOTH_LAYOUTS(RuleControlsJourney);

} // namespace
