#include "ui/devices/templates/Tmpl_DimmerSlider.h"

#include "shared/processors/zigbee/SwitchValueProcessor.h"

QString Tmpl_DimmerSlider::formatDataTip() const
{
    const ValueRange::Entry *entry = entryUnderThumb();
    if (!entry)
        return range().format;
    return (entry->display.isEmpty() ? QString::number(position()) : entry->display) + range().format;
}

// Some processors describe the level themselves.
QString Tmpl_DimmerSlider::stateText() const
{
    return Component().Description2().isEmpty() ? m_reportedText : QString();
}

void Tmpl_DimmerSlider::updateState()
{
    if (const QVariant level = Component().getProcessedValue(); level.isValid())
        m_reportedText = range().label(level.toInt());
    SliderControl::updateState();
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
    setPosition(position() + direction * range().step);
    awaitMoreSteps();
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
    setPosition(direction == UP ? maximum() : minimum());
    sendPosition();
}

void Tmpl_DimmerSlider::dropPending()
{
    SliderControl::dropPending();
    m_pending = Pending::Nothing;
    m_changeTimer.stop();
}
