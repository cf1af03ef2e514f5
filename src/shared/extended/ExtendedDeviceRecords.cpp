// The half of ExtendedDevice that serves the wizard and scene editors.

#include "shared/ConditionTimeHelper.h"
#include "shared/extended/ExtendedDevice.h"

#include <algorithm>

namespace {

/// The device's name, unless a sentence does without it, then a colon and the sentences.
QString headed(const QString &deviceName, const QList<Summary> &summaries)
{
    // Adds up the sentences in the order given. With the device name "Lamp" and one summary "is
    // on" that wants it, the result is " Lamp: is on"; with one that does without it, ": is on".
    QString sentences;
    bool nameWanted = true;
    for (const Summary &summary : summaries) {
        sentences += summary.text;
        // One sentence that does without the device name drops it for the whole line. An empty
        // text has no say, so a component with nothing to tell can't remove the name.
        nameWanted &= summary.include_device_name || summary.text.isEmpty();
    }
    return (nameWanted ? u' ' + deviceName : QString()) + ": " + sentences;
}

// Looks at all components of the device, not just those of the screen being filled. The component
// itself is in that list, so a count of 1 means that it is the sole one of its type.
bool sharesItsType(const ComponentTemplate &component)
{
    const auto all = component.ParentExtendedDevice().Components();
    return std::ranges::count(all, component.Type(), &ComponentTemplate::Type) > 1;
}

// Where the label goes beside the state's name: conditions and scenes put it before, effects
// after.
enum class Label { BeforeName, AfterName };

QString shownName(const QString &name, const QString &label, Label position)
{
    // A state named like its label is shown once, not as "Fan Fan".
    if (name == label)
        return name;
    return position == Label::BeforeName ? label + u' ' + name : name + u' ' + label;
}

/// `claimed` tells whether the record refers to the component at all.
QList<DeviceState> choicesOf(ComponentTemplate &component, const QList<ProcessorStates> &offers, bool claimed,
                             Label position = Label::BeforeName)
{
    QList<DeviceState> choices;
    bool needsComponentName = sharesItsType(component);
    for (const auto &[processorName, states] : offers) {
        for (const StateEntry &state : states) {
            needsComponentName &= !state.exclude_comp_name;
            QString label;
            // For the state "On", a processor "Relay" and a component "Left", the label is
            // "Relay:Left" when the component must be told apart, and the choice reads "Relay:Left
            // On" or, for effects, "On Relay:Left". Otherwise it is plain "Relay", unless the
            // state leaves that out too.
            if (needsComponentName)
                label = processorName + u':' + component.Name();
            else if (!state.exclude_vp_name)
                label = processorName;
            // The values follow the field order of `DeviceState`, so a change there must be made
            // here as well. A state counts as active only if the record refers to the component.
            choices.append({shownName(state.name, label, position), state.data, state.scene, state.component,
                            &component, claimed && state.active, processorName});
        }
    }
    return choices;
}

} // namespace

// Joins the sentences of the components on the condition's endpoint. When none matches, the name
// and colon still come out, with nothing after them.
QString ExtendedDevice::getConditionSummary(const Condition &condition) const
{
    QList<Summary> summaries;
    for (const ComponentTemplate *component : componentsIn(&Inclusion::condition)) {
        if (quint32(component->EndPoint()) == condition.endPoint)
            summaries.append(component->getConditionSumamry(condition));
    }
    return "When " + headed(deviceName, summaries);
}

// Puts the delay first and the device name last, unlike the other summaries. Here one sentence
// that wants the name is enough to add it; without a matching component there is no name at all.
QString ExtendedDevice::getEffectSummary(const Effect &effect) const
{
    QString text;
    if (effect.delayTime > 0)
        text = "After " + ConditionTimeHelper::offsetTimeToString(effect.delayTime) + ", ";

    bool nameWanted = false;
    for (const ComponentTemplate *component : componentsIn(&Inclusion::effect)) {
        if (quint32(component->EndPoint()) != effect.endPoint)
            continue;
        const Summary summary = component->getEffectSumamry(effect);
        text += summary.text;
        nameWanted |= summary.include_device_name;
    }
    return nameWanted ? text + u' ' + deviceName : text;
}

QString ExtendedDevice::getSceneControllerSummary(const scnController &controller) const
{
    QList<Summary> summaries;
    for (const ComponentTemplate *component : componentsIn(&Inclusion::scene_controller)) {
        // The summary is made before the endpoint is compared, because it can itself say, by
        // `custom_endpoint`, that the comparison doesn't apply.
        const Summary summary = component->getSceneControllerSummary(controller);
        if (summary.custom_endpoint || quint32(component->EndPoint()) == controller.ControllerEP)
            summaries.append(summary);
    }
    return headed(deviceName, summaries);
}

QString ExtendedDevice::getSceneResponderSummary(const scnResponder &responder) const
{
    QList<Summary> summaries;
    for (const ComponentTemplate *component : componentsIn(&Inclusion::scene_responder)) {
        if (quint32(component->EndPoint()) == responder.ResponderEP)
            summaries.append(component->getSceneResponderSummary(responder));
    }
    return headed(deviceName, summaries);
}

QList<DeviceState> ExtendedDevice::getConditionStates(const Condition &condition)
{
    QList<DeviceState> choices;
    for (ComponentTemplate *component : componentsIn(&Inclusion::condition)) {
        // The record goes in before the states and `IsActive` are asked for, so that both come
        // from a component that already holds it.
        component->setInitialData(condition);
        choices += choicesOf(*component, component->getConditionStates(condition), component->IsActive());
    }
    return choices;
}

QList<DeviceState> ExtendedDevice::getEffectStates(const Effect &effect)
{
    QList<DeviceState> choices;
    for (ComponentTemplate *component : componentsIn(&Inclusion::effect)) {
        component->setInitialData(std::nullopt, effect);
        choices += choicesOf(*component, component->getEffectStates(effect), component->IsActive(),
                             Label::AfterName);
    }
    return choices;
}

QList<DeviceState> ExtendedDevice::getSceneControllerStates(const scnController &controller) const
{
    QList<DeviceState> choices;
    for (ComponentTemplate *component : componentsIn(&Inclusion::scene_controller)) {
        // The device's address decides the claim here, not the component: with a controller record
        // of another device, none of the choices is active.
        choices += choicesOf(*component, component->getScenesControllerStates(controller),
                             controller.ControllerAddress == deviceAddress);
    }
    return choices;
}

QList<DeviceState> ExtendedDevice::getSceneResponderStates(const scnResponder &responder) const
{
    QList<DeviceState> choices;
    for (ComponentTemplate *component : componentsIn(&Inclusion::scene_responder)) {
        choices += choicesOf(*component, component->getScenesResponderStates(responder),
                             responder.ResponderAddress == deviceAddress);
    }
    return choices;
}
