#pragma once

#include <QStringList>

#include <optional>

/// The user's names for the zones of one irrigation controller, as they are stored now. Zones count from 1.
class ZoneNames
{
public:
    explicit ZoneNames(quint32 deviceAddress);

    /// The default name where none is stored.
    QString of(int zone) const;

    /// Stores the default names, unless there is a list already.
    void seed(int zonesCount);
    /// Does nothing without a stored list.
    void rename(int zone, const QString &name);

private:
    void fillUpTo(int zone);

    QString m_key;
    std::optional<QStringList> m_names;
};
