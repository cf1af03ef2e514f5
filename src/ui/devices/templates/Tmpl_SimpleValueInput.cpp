/*
 * While the user types, m_typing keeps updateState from rewriting the field, and each edit stores
 * either the typed number or, if that is refused, m_settled. Once typing ends, the field shows the
 * record again.
 */
#include "ui/devices/templates/Tmpl_SimpleValueInput.h"

#include "platform/Numbers.h"

#include <QLocale>

namespace {

QString textOf(const QVariant &value)
{
    // The shortest exact form is used, so 21.50 appears as "21.5"; a value that is no number keeps
    // its own text.
    const std::optional<double> number = numberOf(value);
    return number ? QString::number(*number, 'f', QLocale::FloatingPointShortest) : value.toString();
}

} // namespace

Tmpl_SimpleValueInput::Tmpl_SimpleValueInput()
    : RuleValueControl("Temperature")
{
    connect(m_input, &FormField::userEdited, this, [this] {
        // This comes before the store, because storeChoice would otherwise ignore the typed text.
        m_typing = true;
        storeChoice();
    });
}

void Tmpl_SimpleValueInput::finishTyping()
{
    if (std::exchange(m_typing, false))
        update();
}

void Tmpl_SimpleValueInput::updateState()
{
    if (!isEditing())
        return;
    const RecordState state = readEdited().value_or(RecordState());
    m_unit = state.format;
    if (!m_typing) {
        m_settled = state.value;
        m_input->reset(textOf(state.value));
    }
    setCaption(textOf(state.value), currentState() == CONDITION_STATE ? std::optional(m_unit) : std::nullopt);
}

void Tmpl_SimpleValueInput::storeChoice()
{
    const std::optional<double> typed = m_typing ? typedNumber() : std::nullopt;
    // With a range of 0 to 100, typing 150 stores the value from before the typing.
    store(typed ? *typed : m_settled);
}

std::optional<double> Tmpl_SimpleValueInput::typedNumber() const
{
    const std::optional<double> number = wholeNumber(m_input->text());
    const std::optional<ValueRange> range = Component().getHelperData(innerVp());
    // The limits apply only to a range without listed entries.
    if (!number || !range || !range->array.isEmpty())
        return number;
    return *number >= double(range->min) && *number <= double(range->max) ? number : std::nullopt;
}
