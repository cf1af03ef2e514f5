#include "ui/devices/templates/RuleValueControl.h"

#include "ui/devices/templates/ActiveState.h"

RuleValueControl::RuleValueControl(QString processorName)
    : m_innerVp(std::move(processorName))
{}

bool RuleValueControl::isComparable() const
{
    return currentState() == CONDITION_STATE && Component().CustomData().attribute("comparable") == "true";
}

void RuleValueControl::setLessThan(bool lessThan)
{
    if (std::exchange(m_lessThan, lessThan) != lessThan)
        storeChoice();
}

std::optional<RecordState> RuleValueControl::readEdited()
{
    const std::optional<RecordState> state = findActiveState(*this, m_innerVp);
    if (state)
        m_lessThan = state->comparison == Comparison::STATE_LESS;
    return state;
}

void RuleValueControl::store(const QVariant &value)
{
    if (!isEditing())
        return;
    ControlValue chosen{value};
    if (isComparable())
        chosen.comparison = m_lessThan ? Comparison::STATE_LESS : Comparison::STATE_GREATER;
    storeEdited(chosen, m_innerVp);
}

void RuleValueControl::setCaption(const QString &value, const std::optional<QString> &unit)
{
    if (currentState() == EFFECT_STATE)
        m_caption = "Change " + m_innerVp + " to ";
    else if (isComparable())
        m_caption = m_lessThan ? " Less than " : " Greater than ";
    else
        m_caption = " is ";
    if (!value.isEmpty())
        m_caption += unit ? value + u' ' + *unit : value;
}
