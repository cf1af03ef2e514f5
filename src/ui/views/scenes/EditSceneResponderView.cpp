/*
 * Edits a scene's responder, where a state may bring a component that displays and holds the
 * settings. applyState() loads such a component with the responder, and edited() later reads the
 * result back from it; for other states the record is built from the state alone.
 */
#include "ui/views/scenes/EditSceneResponderView.h"

// The base is built before m_opened, so the states callback copies the parameter, and the apply
// callback must not run until construction is done.
EditSceneResponderView::EditSceneResponderView(const zScene &scene,
                                               const std::optional<scnResponder> &responder)
    : SceneMemberEditor(
        {.kind = "Responder",
         .heading = "What the scene does",
         .stateLabel = "Action",
         .duplicate = "This device is already configured as a responder."},
        scene,
        {.screen = &Inclusion::scene_responder,
         .states = [stored = responder.value_or(scnResponder())](
                       ExtendedDevice &device) { return device.getSceneResponderStates(stored); },
         .apply = [this](const DeviceState &state) { applyState(state); },
         .viewState = Tmpl_ComponentTemplate::SCENE_RESPONDER_STATE})
    , m_opened(responder)
{}

void EditSceneResponderView::opened()
{
    m_picker.open(m_opened ? std::optional(m_opened->ResponderAddress) : std::nullopt);
}

scnResponder EditSceneResponderView::responderIn(const DeviceState &state) const
{
    // Needs a chosen device in the picker. Fields not set below keep their stored values.
    scnResponder responder = m_opened.value_or(scnResponder());
    responder.ResponderAddress = m_picker.device()->deviceAddress;
    responder.ResponderEP = quint32(state.scene.ep);
    // The stored bytes say more exactly what the control is to show.
    if (!state.active || !state.display_component)
        responder.ResponderExtField = state.scene.array;
    return responder;
}

void EditSceneResponderView::applyState(const DeviceState &state) const
{
    if (!state.display_component)
        return;
    state.component->setInitialSceneResponderData(responderIn(state));
    state.component->setSceneData(state.data, state.vp_name);
}

std::optional<scnResponder> EditSceneResponderView::edited() const
{
    // Returning the stored record as it is avoids rebuilding it from a state the user never
    // picked.
    if (m_picker.isUntouched())
        return m_opened;
    const DeviceState *state = m_picker.state();
    if (!state)
        return std::nullopt;
    return state->display_component ? state->component->InnerSceneResponder() : responderIn(*state);
}
