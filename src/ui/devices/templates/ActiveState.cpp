#include "ui/devices/templates/ActiveState.h"

std::optional<RecordState> findActiveState(const Tmpl_ComponentTemplate &control, QString &processorName)
{
    const ComponentTemplate &component = control.Component();
    const QMap<QString, RecordState> states =
        control.currentState() == Tmpl_ComponentTemplate::CONDITION_STATE ? component.getStatesFromCondition()
                                                                          : component.getStatesFromEffect();
    for (const ValueProcessor *processor : component.ValueProcessors()) {
        if (const RecordState state = states.value(processor->Name()); state.active) {
            processorName = processor->Name();
            return state;
        }
    }
    return std::nullopt;
}
