#include "ui/devices/templates/Tmpl_DisplayValue.h"

#include "shared/processors/energy/Confirmation.h"
#include "shared/processors/energy/UtilityMeter_MessagesValueProcessor.h"

void Tmpl_DisplayValue::updateState()
{
    const auto shown = held<UtilityMessage>(Component().getProcessedValue());
    if (!shown)
        return;
    m_message = shown->value.value_or(m_message);
    m_confirmable = shown->confirmation;
    m_buttonCaption = shown->label.isEmpty() ? "Confirm" : shown->label;
    emit changed();
}

void Tmpl_DisplayValue::confirm()
{
    m_confirmable = false;
    emit changed();
    Component().updateValue({QVariant::fromValue(Confirmation())}, {.auto_request_initial_state = false});
}
