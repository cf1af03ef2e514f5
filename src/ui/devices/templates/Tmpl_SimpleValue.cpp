/*
 * Acts as a value picker in the editors and as a list of a record's entries in the custom state,
 * where it requests a read after READ_DELAY.
 */
#include "ui/devices/templates/Tmpl_SimpleValue.h"

Tmpl_SimpleValue::Tmpl_SimpleValue()
    : ValuePickerControl("Temperature")
{}

void Tmpl_SimpleValue::updateState()
{
    if (isEditing())
        showChoice(readEdited(), currentState() == CONDITION_STATE);
    else if (currentState() == CUSTOM_STATE)
        showRecord();
}

void Tmpl_SimpleValue::onAdded()
{
    if (currentState() == CUSTOM_STATE)
        m_readDelay.startOnce(READ_DELAY, [this] { Component().requestInitialState(); });
}

void Tmpl_SimpleValue::showRecord()
{
    // A value that is no map leaves the shown entries alone.
    const auto record = held<QVariantMap>(Component().getProcessedValue());
    if (!record)
        return;
    QList<Entry> entries;
    // The map is sorted by key, and so are the rows.
    for (auto entry = record->cbegin(); entry != record->cend(); ++entry)
        entries.append({entry.key(), entry.value().toString()});
    m_entries.setRows(entries);
}
