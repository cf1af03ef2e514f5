#include "ui/components/OutputEffectControl.h"

OutputEffectControl::OutputEffectControl(QObject *parent)
    : EventSource(parent)
{
    m_button.setStates({{"noaction"}, {"on"}, {"off"}});
    connect(&m_button, &StatesButton::tapped, this, &OutputEffectControl::reportTap);
}

void OutputEffectControl::isCondition()
{
    m_button.setStates({{"on"}, {"off"}});
    if (m_data)
        m_button.setInnerState(m_data->state);
}

void OutputEffectControl::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged();
}

void OutputEffectControl::setData(const Data &data)
{
    m_data = data;
    m_button.setInnerState(data.state);
}

void OutputEffectControl::reportTap()
{
    if (!m_data)
        return;
    m_data->state = m_button.currentState();
    raise(COLLECTION_CHANGE, *m_data);
}
