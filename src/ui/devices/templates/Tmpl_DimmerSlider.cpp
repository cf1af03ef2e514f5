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

// Back in its row, the thumb shows the user's steps again, which an editor's record may have moved.
void Tmpl_DimmerSlider::updateState()
{
    if (const QVariant level = Component().getProcessedValue(); level.isValid())
        m_reportedText = range().label(level.toInt());
    if (currentState() == DEVICE_STATE && m_steps.holds())
        setPosition(m_stepped);
    SliderControl::updateState();
}

// The steps are the row's: an editor shows its record meanwhile.
bool Tmpl_DimmerSlider::isChoosing() const
{
    return SliderControl::isChoosing() || (currentState() == DEVICE_STATE && m_steps.holds());
}

// A press while taps wait to be sent goes on with their run: held that long, it jumps nowhere, and its
// release is no further step.
void Tmpl_DimmerSlider::pressStep(Direction direction)
{
    m_jumped = false;
    if (m_steps.isPending()) {
        m_steps.restart();
        m_longPress.startOnce(CHANGE_DELAY, [this] { m_jumped = true; });
        return;
    }
    m_longPress.startOnce(CHANGE_DELAY, [this, direction] { jumpToEnd(direction); });
}

void Tmpl_DimmerSlider::releaseStep()
{
    m_longPress.stop();
}

// The release of a hold that jumped to the end is no tap.
void Tmpl_DimmerSlider::tapStep(Direction direction)
{
    if (std::exchange(m_jumped, false))
        return;
    setPosition(position() + direction * range().step);
    m_stepped = position();
    m_steps.restart();
}

void Tmpl_DimmerSlider::jumpToEnd(Direction direction)
{
    m_jumped = true;
    Component().updateValue({direction == UP ? SwitchValueProcessor::ON : SwitchValueProcessor::OFF},
                            {.value_processor_name = "Switch", .auto_request_initial_state = false});
    setPosition(direction == UP ? maximum() : minimum());
    sendPosition(position());
}

// A hold that the control's leaving cuts short jumps nowhere; its release never comes.
void Tmpl_DimmerSlider::letGo()
{
    SliderControl::letGo();
    m_longPress.stop();
}

// A drag over the row's thumb replaces its steps; one over an editor's is for the record.
void Tmpl_DimmerSlider::dropPending()
{
    SliderControl::dropPending();
    if (currentState() == DEVICE_STATE)
        m_steps.cancel();
}
