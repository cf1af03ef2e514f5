#pragma once

#include <QStringList>

/// The entries of a spinner that runs from `first` to `last`, padded with zeros to `digits`.
inline QStringList numberChoices(int first, int last, int digits = 1)
{
    QStringList choices;
    for (int number = first; number <= last; ++number)
        choices.append(QString::number(number).rightJustified(digits, u'0'));
    return choices;
}
