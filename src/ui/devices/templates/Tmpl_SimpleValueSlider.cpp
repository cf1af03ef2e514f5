/*
 * Adds a state text and a ramp slider to SliderControl. moveRamp only changes the shown position;
 * releaseRamp commits it if it differs from the stored one, and rampToStore supplies it.
 */
#include "ui/devices/templates/Tmpl_SimpleValueSlider.h"

QString Tmpl_SimpleValueSlider::formatDataTip() const
{
    const ValueRange::Entry *entry = entryUnderThumb();
    return entry && !entry->display.isEmpty() ? entry->display : QString::number(position());
}

void Tmpl_SimpleValueSlider::moveRamp(int position)
{
    m_rampPosition = position;
    emit rampChanged();
}

void Tmpl_SimpleValueSlider::releaseRamp()
{
    if (m_hasRamp && editedState().value_or(RecordState()).ramp != m_rampPosition)
        commitThumb();
}

void Tmpl_SimpleValueSlider::updateState()
{
    SliderControl::updateState();
    // A value outside the list looks up index -1, which yields an empty entry and so an empty
    // text.
    if (const QVariant value = Component().getProcessedValue(); value.isValid())
        m_stateText = range().array.value(range().indexOf(value).value_or(-1)).display;

    const std::optional<int> stored = editedState().value_or(RecordState()).ramp;
    // A scene member without a stored ramp gets no second slider.
    m_hasRamp = stored && currentState() == SCENE_RESPONDER_STATE;
    m_rampPosition = stored.value_or(0);
    emit rampChanged();
}

std::optional<int> Tmpl_SimpleValueSlider::rampToStore() const
{
    return currentState() == SCENE_RESPONDER_STATE ? std::optional(m_rampPosition) : std::nullopt;
}
