#pragma once

#include <QLocale>

/// Makes a locale the user's for as long as it lives.
class LocaleOverride
{
    Q_DISABLE_COPY_MOVE(LocaleOverride)

public:
    explicit LocaleOverride(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleOverride() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};
