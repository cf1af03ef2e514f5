/*
 * Checks that opening a stored scene and saving it untouched leaves it as it was. caseOf builds a
 * scene from the states a device offers and notes the name on which each member's editor must
 * open; the test adds one scene whose members match no state. The app reads all of them from the
 * simulated gateway, saveEachUntouched opens and saves each member, and then the scene itself is
 * saved and compared with the one stored.
 */
#include "journeys/AutomationJourney.h"
#include "ui/views/scenes/EditSceneView.h"
#include "ui/views/scenes/SceneMemberEditor.h"

namespace {

/// Opens the members of stored scenes and saves them as they are, which must change nothing.
class UntouchedSceneJourney : public AutomationJourney
{
protected:
    struct Case
    {
        sim::Scene scene;
        // The state on which the editor of each member must open; empty for none.
        QStringList controllers;
        // One name per entry of scene.responders, in the same order, since they are compared by
        // index.
        QStringList responders;
    };

    static Case caseOf(ExtendedDevice &device)
    {
        const auto address = quint16(device.deviceAddress);
        Case made{{.name = device.deviceName, .picture = "default.jpg", .transitionTime = 1000}};
        for (const DeviceState &state : device.getSceneControllerStates({})) {
            made.scene.controllers.append({address, quint8(state.scene.ep), quint16(state.scene.cluster)});
            made.controllers.append(state.name);
        }
        for (const DeviceState &state : device.getSceneResponderStates({})) {
            // Each stored form becomes a responder of its own, so a state with a control adds its
            // name twice.
            for (const Bytes &bytes : storedForms(state, address)) {
                made.scene.responders.append({address, quint8(state.scene.ep), bytes});
                made.responders.append(state.name);
            }
        }
        return made;
    }

    /// A state that is set through a control is also stored with values that no percentage gives.
    static QList<Bytes> storedForms(const DeviceState &state, quint16 address)
    {
        if (!state.display_component)
            return {state.scene.array};
        state.component->setInitialSceneResponderData(scnResponder{address});
        state.component->setSceneData(state.data, state.vp_name);
        const Bytes first = state.component->InnerSceneResponder()->ResponderExtField;
        Bytes odd = first;
        // Only this byte differs from the first form, so the editor must still recognise the state
        // and give back 13 instead of rounding it to a percentage. The form must be long enough to
        // have that byte.
        odd[state.component->ParentExtendedDevice().modelId == "Insteon Dimmer" ? 1 : 3] = 13;
        return {first, odd};
    }

    void saveEachUntouched(SceneMemberList &list, const QStringList &states)
    {
        ASSERT_EQ(list.rows()->count(), states.size());
        for (int index = 0; index < states.size(); ++index) {
            list.edit(index);
            settle();
            auto &editor = dynamic_cast<SceneMemberEditor &>(*app->contentActiveView());
            const DeviceState *state = editor.picker()->state();
            // A picker without a state counts as an empty name, which is what unknown members
            // expect.
            EXPECT_EQ(state ? state->name : QString(), states[index]) << index;
            EXPECT_FALSE(editor.isChanged()) << index;
            editor.save();
            settle();
            ASSERT_FALSE(app->messagePopup()->isOpen()) << app->messagePopup()->message();
        }
    }
};

TEST_P(UntouchedSceneJourney, MembersOfEveryModel)
{
    const quint16 dimmer = gateway.addDevice({.model = "QK-Dimmer", .name = "Dimmer"}).node.address;
    QList<Case> cases{{{.name = "Unlisted devices and unknown states",
                        .picture = "default.jpg",
                        .controllers = {{0x7777, 1, 6}, {dimmer, 9, 0x300}},
                        .responders = {{0x7777, 1, {0, 6, 1, 1}}, {dimmer, 1, {3, 0, 2, 7, 7}}}},
                       {"", ""},
                       {"", ""}}};
    forEveryModel([&](ExtendedDevice &device) {
        Case made = caseOf(device);
        EXPECT_EQ(made.controllers.isEmpty(), !device.hasSceneControllerComponents()) << device.deviceName;
        EXPECT_EQ(made.responders.isEmpty(), !device.hasSceneResponderComponents()) << device.deviceName;
        if (made.controllers.isEmpty() && made.responders.isEmpty())
            return;
        // A scene can't be saved without a responder.
        made.scene.responders.append({0x7777, 1, {1}});
        // Keeps as many names as responders; the one just added must open on no state.
        made.responders.append("");
        cases.append(made);
    });
    // One case is there before the models, so this asks for at least ten models with scene states.
    ASSERT_GT(cases.size(), 10);
    for (Case &each : cases)
        each.scene.id = gateway.home.scenes.add(each.scene);
    communications().getScenes(true);
    rest();

    const QList<zScene> scenes = communications().getScenes().value();
    for (int index = 0; index < cases.size(); ++index) {
        const Case &each = cases[index];
        SCOPED_TRACE(each.scene.name.toStdString());
        // Scenes and cases are paired by position, so the gateway must list the scenes in the
        // order they were added, with no other before them.
        auto &editor = open<EditSceneView>(scenes.at(index));
        ASSERT_NO_FATAL_FAILURE(saveEachUntouched(*editor.controllers(), each.controllers));
        ASSERT_NO_FATAL_FAILURE(saveEachUntouched(*editor.responders(), each.responders));
        EXPECT_FALSE(editor.isChanged());
        editor.save();
        finishRequests();
        EXPECT_EQ(*gateway.home.scenes.find(each.scene.id), each.scene);
    }
    // Saving a member must send no such request of its own, and a scene save that sent nothing
    // would pass the comparison above but fail here.
    EXPECT_EQ(sent("Scene_EditScene").size(), cases.size());
}

IN_LAYOUT(UntouchedSceneJourney, Phone);

} // namespace
