/*
 * The choices are the processor's list, and m_choice is an index into it. showChoice sets both
 * from a record, and storeChoice writes the key at that index back.
 */
#include "ui/devices/templates/ValuePickerControl.h"

#include "shared/controllers/PersistenceController.h"

QStringList ValuePickerControl::choices() const
{
    QStringList choices;
    for (const ValueRange::Entry &entry : m_values.array)
        choices.append(entry.display);
    return choices;
}

void ValuePickerControl::choose(int index)
{
    m_choice = index;
    storeChoice();
}

void ValuePickerControl::setFahrenheit(bool fahrenheit)
{
    PersistenceController::Instance().save(PersistenceController::TEMP_TYPE,
                                           fahrenheit ? "fahrenheit" : "celsius");
    // Storing the same choice again lets the record follow the new unit.
    storeChoice();
}

void ValuePickerControl::storeChoice()
{
    // With an empty list or an index outside it, nothing is stored.
    if (m_choice >= 0 && m_choice < m_values.array.size())
        store(m_values.array.at(m_choice).key);
}

void ValuePickerControl::showChoice(const std::optional<RecordState> &state, bool withUnit)
{
    // choicesChanged is emitted only for a list that differs from the present one.
    if (const auto values = Component().getHelperData(innerVp()); values && values != m_values) {
        m_values = *values;
        emit choicesChanged();
    }

    const RecordState shown = state.value_or(RecordState());
    // A value that isn't listed shows as the first choice; the record itself stays unchanged.
    m_choice = int(m_values.indexOf(shown.value).value_or(0));
    m_unitShown = withUnit && shown.temp_type.has_value();
    // A record without a temperature unit keeps the last one shown.
    m_fahrenheit = shown.temp_type.value_or(m_fahrenheit);
    setCaption(m_values.array.value(m_choice).display, withUnit ? std::optional(shown.format) : std::nullopt);
}
