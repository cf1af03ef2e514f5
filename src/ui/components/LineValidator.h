#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// Keeps a single-line field to one line of printable text, so that what it shows is what is sent: a line
/// break or tab, pasted or given, becomes a space, and any other control character goes, as does a
/// direction control, which a gateway's names never bring back.
class LineValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &text, int &position) const override;
};
