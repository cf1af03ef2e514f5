#include "ui/components/OnOffToggleButton.h"

void OnOffToggleButton::setCurrentState(State state)
{
    m_state = state;
    emit changed();
}

void OnOffToggleButton::tap()
{
    if (m_state == STATE_OFF)
        setCurrentState(STATE_ON);
    else
        setCurrentState(m_state == STATE_ON && m_behavior == STATE_TOGGLE ? STATE_TOGGLE : STATE_OFF);
    emit tapped();
}
