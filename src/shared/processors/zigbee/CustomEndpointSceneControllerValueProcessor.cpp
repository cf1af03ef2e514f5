/*
 * Reads a keypad's buttons from its helper data once, at construction, and from then on matches
 * scene controllers to them by endpoint. The entries and the summary both start from
 * getStateFromSceneController(), so they agree on what is active.
 */
#include "shared/processors/zigbee/CustomEndpointSceneControllerValueProcessor.h"

#include "platform/Numbers.h"
#include "shared/processors/RuleHelpers.h"

#include <algorithm>

CustomEndpointSceneControllerValueProcessor::CustomEndpointSceneControllerValueProcessor(
    ProcessorModel model, ProcessorHost &component)
    : ValueProcessor(std::move(model), component)
{
    for (const XmlElement &control : HelperData().children("control")) {
        // An endpoint without a leading integer becomes 0, and the button is listed all the same.
        m_buttons.append(
            {control.attribute("name"), int(leadingInteger(control.attribute("endpoint")).value_or(0))});
    }
}

RecordState CustomEndpointSceneControllerValueProcessor::getStateFromSceneController(
    const scnController &controller) const
{
    // This must come first, as the lowest and highest below are dereferenced and an empty list has
    // neither.
    if (m_buttons.isEmpty())
        return {};

    const qint64 endpoint = controller.ControllerEP;
    const auto [lowest, highest] = std::ranges::minmax_element(m_buttons, {}, &Button::endpoint);
    // The test is on the span, not on the list. With buttons on 1, 2 and 4, endpoint 3 is active
    // with an empty name, and 5 is inactive.
    if (endpoint < lowest->endpoint || endpoint > highest->endpoint)
        return {};

    const auto button = std::ranges::find(m_buttons, endpoint, &Button::endpoint);
    return {.active = true,
            .value = int(endpoint),
            .display = button == m_buttons.end() ? QString() : button->name};
}

StateEntries
CustomEndpointSceneControllerValueProcessor::getSceneControllerStates(const scnController &controller) const
{
    const RecordState state = getStateFromSceneController(controller);
    StateEntries entries;
    // An inactive state has no value, so it marks no button.
    for (const auto &[name, endpoint] : m_buttons)
        entries.append({.name = name, .scene = {endpoint, ClusterID()}, .active = state.value == endpoint});
    return withoutOwnerNames(entries);
}

Summary
CustomEndpointSceneControllerValueProcessor::getSceneControllerSummary(const scnController &controller) const
{
    const RecordState state = getStateFromSceneController(controller);
    return {.text = state.display, .active = state.active, .custom_endpoint = state.active};
}
