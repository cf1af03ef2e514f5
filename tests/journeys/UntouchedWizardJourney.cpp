/*
 * Stores one wizard with many kinds of conditions or effects in the simulated gateway, saves each
 * from its editor untouched, and checks that the gateway still holds the same. A test first fills
 * `stored` and, under the ids that gives out, `states`. Only then may storeWizard run, as it hands
 * the wizard to the gateway and reads it back into the app. saveUntouched then handles one editor
 * at a time, and `stored` remains the measure for the gateway's copy.
 */
#include "journeys/AutomationJourney.h"
#include "ui/views/actions/conditions/EditConditionView.h"
#include "ui/views/actions/effects/EditEffectView.h"

namespace {

// With seconds and days that no picker shows.
constexpr quint32 START = 1'741'234'567;
// 1 day, 1 hour, 1 minute and 1 second: 86,400 + 3,600 + 60 + 1.
constexpr quint32 OFFSET = 90'061;

/// Opens stored conditions and effects and saves them as they are, which must change nothing.
class UntouchedWizardJourney : public AutomationJourney
{
protected:
    Action storeWizard()
    {
        gateway.home.wizards.add(stored);
        // The list is read only after this fetch has ended. Taking the first entry relies on the
        // gateway holding no other wizard before this one.
        communications().getActions(true);
        waitUntil([] { return !communications().GettingActions(); });
        return communications().getActions().value().first();
    }

    // A control's first value may be another state's: an Insteon level of 0 is "Turn Off".
    void expectState(int id, const DeviceState &state)
    {
        states.insert(id, state.display_component ? std::nullopt : std::optional(state.name));
    }

    void saveUntouched(WizardItemEditor &editor, int id)
    {
        SCOPED_TRACE(editor.title().toStdString());
        // A name must match. A nullopt, kept for a state with a control, skips the check. An id
        // without an entry falls back to an empty string, which demands a picker with no state.
        if (const auto state = states.value(id, QString()))
            EXPECT_EQ(editor.picker()->state() ? editor.picker()->state()->name : QString(), *state);
        EXPECT_FALSE(editor.isChanged());
        editor.save();
        finishRequests();
        // Comes after the requests are finished, so that a message brought by an answer is seen.
        ASSERT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
    }

    sim::Wizard stored{.name = "Everything"};
    /// By item id, the state that its editor must open on. An item that isn't here opens on none.
    QHash<int, std::optional<QString>> states;
};

TEST_P(UntouchedWizardJourney, ConditionsOfEveryTimeTypeAndModel)
{
    // The remainders vary the other fields: type 5 gets daysSet 2 and is inactive, type 6 gets
    // daysSet 0 and is active. None gets an entry in `states`, so the picker must show no state.
    for (quint8 type = 1; type <= 13; ++type) {
        stored.conditions.add({.name = QString("Time type %1").arg(type),
                               .logic = 1,
                               .timeType = type,
                               .startTime = START,
                               .offsetTime = OFFSET,
                               .daysSet = quint8(type % 3),
                               .days = 5,
                               .active = type % 2 == 0});
    }
    stored.conditions.add({.name = "Unlisted", .type = 1, .address = 0x7777, .endpoint = 1, .cluster = 6});
    forEveryModel([&](ExtendedDevice &device) {
        const Condition blank{.deviceAddress = device.deviceAddress, .clusterID = UNSET};
        for (const DeviceState &state : device.getConditionStates(blank)) {
            // The state's own component makes the condition: it starts from the blank one with the
            // device's address, then takes the state's data, and is read after both.
            state.component->setInitialData(blank);
            state.component->setData(state.data, state.vp_name);
            const Condition made = state.component->InnerCondition().value();
            const int id = stored.conditions.add({.name = device.deviceName,
                                                  .logic = 1,
                                                  .type = 1,
                                                  .address = made.deviceAddress,
                                                  .endpoint = made.endPoint,
                                                  .cluster = made.clusterID,
                                                  .attribute = quint16(made.attributeID),
                                                  .value = made.attributesValue,
                                                  .startTime = START,
                                                  .comparison = quint8(made.operator_)});
            expectState(id, state);
        }
    });
    ASSERT_FALSE(states.isEmpty());

    const Action wizard = storeWizard();
    for (const Condition &condition : wizard.conditionList) {
        const int id = condition.conditionID;
        ASSERT_NO_FATAL_FAILURE(saveUntouched(open<EditConditionView>(wizard, condition), id));
        EXPECT_EQ(*gateway.home.wizards.begin()->conditions.find(id), *stored.conditions.find(id));
    }
    // Counts the saves, since an editor that sent nothing would leave the gateway's copy equal
    // too.
    EXPECT_EQ(sent("Action_SetConditionData").size(), stored.conditions.size());
}

TEST_P(UntouchedWizardJourney, EffectsOfEveryModel)
{
    const quint16 dimmer = gateway.addDevice({.model = "QK-Dimmer", .name = "Dimmer"}).node.address;
    // The id that add returns becomes the key. These arguments are set by hand, yet the editor
    // must recognise the state and keep all three.
    states.insert(stored.effects.add({0, "Own pace", 0x12, dimmer, 1, 8, 4, {77, 0, 20}}), "Change Level");
    // Has no entry in `states`, so its editor must open on none and still keep the cluster,
    // command and arguments.
    stored.effects.add({0, "Unknown cluster", 0x12, dimmer, 1, 0x300, 7, {1, 2}});
    forEveryModel([&](ExtendedDevice &device) {
        const Effect blank{.deviceAddress = device.deviceAddress, .clusterID = UNSET};
        for (const DeviceState &state : device.getEffectStates(blank)) {
            state.component->setInitialData(std::nullopt, blank);
            state.component->setData(state.data, state.vp_name);
            const Effect made = state.component->InnerEffect().value();
            const int id = stored.effects.add({0, device.deviceName, quint8(made.effectMode),
                                               made.deviceAddress, made.endPoint, made.clusterID,
                                               quint16(made.commandID), made.methodArgs, OFFSET, false});
            expectState(id, state);
        }
    });
    // The first effect has already put in one entry, so only a second shows that the models gave
    // any.
    ASSERT_GT(states.size(), 1);

    const Action wizard = storeWizard();
    for (const Effect &effect : wizard.effectList) {
        const int id = effect.effectID;
        ASSERT_NO_FATAL_FAILURE(saveUntouched(open<EditEffectView>(wizard, effect), id));
        EXPECT_EQ(*gateway.home.wizards.begin()->effects.find(id), *stored.effects.find(id));
    }
    EXPECT_EQ(sent("Action_SetEffectData").size(), stored.effects.size());
}

IN_LAYOUT(UntouchedWizardJourney, Phone);

} // namespace
