/*
 * Edits a scene's controller through the picker of the base class. opened() starts the picker on
 * the stored device, and edited() turns the picker's choice into the record that save() stores.
 */
#include "ui/views/scenes/EditSceneControllerView.h"

EditSceneControllerView::EditSceneControllerView(const zScene &scene,
                                                 const std::optional<scnController> &controller)
    : SceneMemberEditor(
        {.kind = "Controller",
         .heading = "What starts the scene",
         .stateLabel = "Input",
         .duplicate = "This device is already configured as a Controller."},
        scene,
        {.screen = &Inclusion::scene_controller,
         .states = [stored = controller.value_or(scnController())](
                       ExtendedDevice &device) { return device.getSceneControllerStates(stored); }})
    , m_opened(controller)
{}

// Without a stored controller, the picker opens with no address.
void EditSceneControllerView::opened()
{
    m_picker.open(m_opened ? std::optional(m_opened->ControllerAddress) : std::nullopt);
}

std::optional<scnController> EditSceneControllerView::edited() const
{
    if (m_picker.isUntouched())
        return m_opened;
    const DeviceState *state = m_picker.state();
    if (!state)
        return std::nullopt;

    // Starting from the stored record keeps the fields not set here, among them the
    // ControllerIndex that save() hands to store().
    scnController controller = m_opened.value_or(scnController());
    controller.ControllerAddress = m_picker.device()->deviceAddress;
    controller.ControllerEP = quint32(state->scene.ep);
    controller.ControllerCluster = quint32(state->scene.cluster);
    return controller;
}
