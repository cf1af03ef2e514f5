/*
 * Keeps the shown value beside the stored one; their difference marks an edit, which report()
 * preserves and reset() discards.
 */
#include "ui/models/FormField.h"

FormField::FormField(QObject *parent, const QVariant &value)
    : QObject(parent)
    , m_value(value)
    , m_stored(value)
{}

void FormField::reset(const QVariant &value)
{
    m_value = m_stored = value;
    emit changed();
}

void FormField::report(const QVariant &value)
{
    // Tested before m_stored changes, since isEdited() compares with it.
    if (!isEdited())
        m_value = value;
    m_stored = value;
    emit changed();
}

void FormField::edit(const QVariant &value)
{
    m_value = value;
    emit changed();
    emit userEdited();
}

void FormField::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    emit promptChanged();
}
