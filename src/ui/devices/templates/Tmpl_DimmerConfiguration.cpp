#include "ui/devices/templates/Tmpl_DimmerConfiguration.h"

Tmpl_DimmerConfiguration::Tmpl_DimmerConfiguration()
{
    setEnabled(false);
    connect(m_transition, &DurationField::userEdited, this, [this] { m_transitionChoice.restart(); });
}

QString Tmpl_DimmerConfiguration::formatDataTip() const
{
    if (!m_reported.on_level)
        return {};
    const ValueRange values = range();
    const QString display = values.array.value(m_onLevel).display;
    return (display.isEmpty() ? QString::number(m_onLevel) : display) + values.format;
}

void Tmpl_DimmerConfiguration::moveThumb(int onLevel)
{
    m_dragging = true;
    m_onLevel = onLevel;
    emit changed();
}

void Tmpl_DimmerConfiguration::releaseThumb()
{
    if (!std::exchange(m_dragging, false))
        return;
    m_onLevelEnabled = false;
    // A position is the index of a value. Only a range without entries has its values for positions.
    send({.on_level = range().array.value(m_onLevel, {m_onLevel, {}}).key.toInt()});
}

// What the user is still choosing stays as it is.
void Tmpl_DimmerConfiguration::updateState()
{
    m_reported = held<DimmerConfiguration>(Component().getProcessedValue()).value_or(m_reported);
    if (m_reported.on_level && !m_dragging) {
        m_onLevel = int(range().indexOf(*m_reported.on_level).value_or(*m_reported.on_level));
        m_onLevelEnabled = true;
    }
    if (const auto &time = m_reported.transition; time && !m_transitionChoice.holds()) {
        m_transition->show(time->hours * 1h + time->minutes * 1min + time->seconds * 1s);
        m_transitionEnabled = true;
    }
    emit changed();
    setEnabled(true);
}

void Tmpl_DimmerConfiguration::onAdded()
{
    if (currentState() == CUSTOM_STATE)
        Component().requestInitialState();
}

void Tmpl_DimmerConfiguration::onClusterTimeout()
{
    update();
    Tmpl_ComponentTemplate::onClusterTimeout();
}

bool Tmpl_DimmerConfiguration::onTimerComplete()
{
    if (currentState() != CUSTOM_STATE)
        return false;
    return send({.transition = DimmerConfiguration::Transition{m_transition->hours(), m_transition->minutes(),
                                                               m_transition->seconds()}});
}

bool Tmpl_DimmerConfiguration::send(const DimmerConfiguration &change)
{
    emit changed();
    const bool sent = Component().updateValue({QVariant::fromValue(change)});
    if (!sent)
        update();
    return sent;
}
