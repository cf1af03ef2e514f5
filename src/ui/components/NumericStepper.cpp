#include "ui/components/NumericStepper.h"

#include "platform/Numbers.h"

void NumericStepper::setValue(const std::optional<QString> &text)
{
    m_labelled = text.has_value();
    if (text) {
        const int base = text->trimmed().startsWith("0x", Qt::CaseInsensitive) ? 16 : 10;
        m_number = qint32(leadingInteger(*text, base).value_or(0));
    }
    emit shownChanged();
}

void NumericStepper::setColor(const QColor &color)
{
    m_color = color;
    emit shownChanged();
}

void NumericStepper::step(int by)
{
    m_number = qint32(qint64(m_number) + by);
    m_labelled = true;
    emit shownChanged();
    emit change();
}
