#include "ui/devices/templates/Tmpl_DimmerSlider.h"

#include "shared/processors/zigbee/SwitchValueProcessor.h"

int Tmpl_DimmerSlider::minimum() const
{
    return m_range.array.isEmpty() ? int(m_range.min) : 0;
}

int Tmpl_DimmerSlider::maximum() const
{
    return m_range.array.isEmpty() ? std::max(minimum(), int(m_range.max)) : int(m_range.array.size()) - 1;
}

QString Tmpl_DimmerSlider::formatDataTip() const
{
    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return m_range.format;
    return (entry->display.isEmpty() ? QString::number(m_position) : entry->display) + m_range.format;
}

const ValueRange::Entry *Tmpl_DimmerSlider::entryUnderThumb() const
{
    return m_position >= 0 && m_position < m_range.array.size() ? &m_range.array[m_position] : nullptr;
}

void Tmpl_DimmerSlider::valueToSlider(const QVariant &value)
{
    m_position = int(m_range.indexOf(value).value_or(minimum()));
}

void Tmpl_DimmerSlider::onStateEntered()
{
    m_range = Component().getHelperData().value_or(m_range);
    m_position = std::clamp(m_position, minimum(), maximum());
    dropPending();
    setEnabled(true);
    emit changed();
}

void Tmpl_DimmerSlider::updateState()
{
    // A report must not pull the thumb away from a level that the user is still choosing.
    const bool choosing = m_pending == Pending::Drag || m_pending == Pending::StepSend;
    if (!choosing && currentState() != DEVICE_STATE)
        showEdited();
    else if (const QVariant level = Component().getProcessedValue(); !choosing && level.isValid())
        valueToSlider(level);
    emit changed();
    setEnabled(true);
}

void Tmpl_DimmerSlider::showEdited()
{
    const std::optional<RecordState> state = editedState();
    if (!state)
        return;
    valueToSlider(std::floor(numberOf(state->value).value_or(0)));
    m_lessThan = state->comparison == ValueProcessor::STATE_LESS;

    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return;
    const QString name = Component().DefaultValueProcessorName();
    const QString level = entry->display + state->format;
    if (currentState() == CONDITION_STATE)
        m_caption = name + " is " + (m_lessThan ? "Less than " : "Greater than ") + level;
    else
        m_caption = "Change " + name + " to " + level;
}

void Tmpl_DimmerSlider::moveThumb(int position)
{
    dropPending();
    m_pending = Pending::Drag;
    m_position = std::clamp(position, minimum(), maximum());
    emit changed();
}

// A press that moved nothing may have been the start of a scroll.
void Tmpl_DimmerSlider::releaseThumb()
{
    if (m_pending != Pending::Drag)
        return;
    dropPending();
    commitThumb();
}

void Tmpl_DimmerSlider::setLessThan(bool lessThan)
{
    m_lessThan = lessThan;
    commitThumb();
}

void Tmpl_DimmerSlider::commitThumb()
{
    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return;
    if (currentState() == DEVICE_STATE)
        sendPosition();
    else if (currentState() == CONDITION_STATE)
        storeEdited({entry->key, m_lessThan ? ValueProcessor::STATE_LESS : ValueProcessor::STATE_GREATER});
    else
        storeEdited({entry->key});
}

void Tmpl_DimmerSlider::pressStep(Direction direction)
{
    if (m_pending == Pending::StepSend) {
        awaitMoreSteps();
        return;
    }
    m_pending = Pending::LongPress;
    m_changeTimer.startOnce(CHANGE_DELAY, [this, direction] { jumpToEnd(direction); });
}

void Tmpl_DimmerSlider::releaseStep()
{
    if (m_pending == Pending::LongPress)
        dropPending();
}

void Tmpl_DimmerSlider::tapStep(Direction direction)
{
    m_position = std::clamp(m_position + direction * m_range.step, minimum(), maximum());
    awaitMoreSteps();
    emit changed();
}

void Tmpl_DimmerSlider::awaitMoreSteps()
{
    m_pending = Pending::StepSend;
    m_changeTimer.startOnce(CHANGE_DELAY, [this] { sendPosition(); });
}

void Tmpl_DimmerSlider::jumpToEnd(Direction direction)
{
    Component().updateValue({direction == UP ? SwitchValueProcessor::ON : SwitchValueProcessor::OFF},
                            {.value_processor_name = "Switch", .auto_request_initial_state = false});
    m_position = direction == UP ? maximum() : minimum();
    emit changed();
    sendPosition();
}

void Tmpl_DimmerSlider::sendPosition()
{
    dropPending();
    const ValueRange::Entry *entry = entryUnderThumb();
    Component().updateValue({entry ? entry->key : m_position});
    setEnabled(false);
}

void Tmpl_DimmerSlider::dropPending()
{
    m_pending = Pending::Nothing;
    m_changeTimer.stop();
}
