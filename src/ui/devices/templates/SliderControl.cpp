#include "ui/devices/templates/SliderControl.h"

#include <cmath>

int SliderControl::minimum() const
{
    return m_range.array.isEmpty() ? int(m_range.min) : 0;
}

int SliderControl::maximum() const
{
    return m_range.array.isEmpty() ? std::max(minimum(), int(m_range.max)) : int(m_range.array.size()) - 1;
}

const ValueRange::Entry *SliderControl::entryAt(int position) const
{
    return position >= 0 && position < m_range.array.size() ? &m_range.array[position] : nullptr;
}

void SliderControl::setPosition(int position)
{
    m_position = std::clamp(position, minimum(), maximum());
    emit changed();
}

// Most percents read back one lower. If the thumb followed, a step up would never get anywhere.
void SliderControl::valueToSlider(const QVariant &value)
{
    m_position = int(m_range.indexOf(value).value_or(minimum()));
    if (m_chosenPosition == m_position + 1 && m_range.base_step == 1 && m_range.format == "%")
        m_position = *m_chosenPosition;
    else
        m_chosenPosition.reset();
}

void SliderControl::onStateEntered()
{
    m_range = Component().getHelperData().value_or(m_range);
    letGo();
    setEnabled(true);
    setPosition(m_position);
}

void SliderControl::updateState()
{
    if (!isChoosing() && currentState() != DEVICE_STATE)
        showEdited();
    else if (const QVariant level = Component().getProcessedValue(); !isChoosing() && level.isValid())
        valueToSlider(level);
    emit changed();
    setEnabled(true);
}

void SliderControl::onRemoved()
{
    letGo();
    m_chosenPosition.reset();
}

void SliderControl::showEdited()
{
    const std::optional<RecordState> state = editedState();
    if (!state)
        return;
    valueToSlider(std::floor(numberOf(state->value).value_or(0)));
    m_lessThan = state->comparison == ValueProcessor::STATE_LESS;

    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return;
    // The unit is the range's, as in the record's own sentence: not every state carries it.
    const QString name = Component().DefaultValueProcessorName();
    const QString level = entry->display + m_range.format;
    if (currentState() == CONDITION_STATE)
        m_caption = name + " is " + (m_lessThan ? "Less than " : "Greater than ") + level;
    else
        m_caption = "Change " + name + " to " + level;
}

void SliderControl::moveThumb(int position)
{
    dropPending();
    m_dragging = true;
    setPosition(position);
}

// A press that moved nothing may have been the start of a scroll.
void SliderControl::releaseThumb()
{
    if (!m_dragging)
        return;
    dropPending();
    commitThumb();
}

void SliderControl::cancelThumb()
{
    if (!m_dragging)
        return;
    dropPending();
    update();
}

void SliderControl::setLessThan(bool lessThan)
{
    m_lessThan = lessThan;
    commitThumb();
}

void SliderControl::commitThumb()
{
    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return;
    m_chosenPosition = m_position;
    if (currentState() == DEVICE_STATE)
        sendPosition(m_position);
    else if (currentState() == CONDITION_STATE)
        storeEdited({entry->key, m_lessThan ? ValueProcessor::STATE_LESS : ValueProcessor::STATE_GREATER});
    else
        storeEdited({.value = entry->key, .ramp = rampToStore()});
}

bool SliderControl::sendPosition(int position)
{
    const ValueRange::Entry *entry = entryAt(position);
    m_chosenPosition = position;
    const bool sent = Component().updateValue({entry ? entry->key : position});
    if (!sent)
        update();
    else if (!takesInputWhileSending())
        holdForGesture();
    return sent;
}
