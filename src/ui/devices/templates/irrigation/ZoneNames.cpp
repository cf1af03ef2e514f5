/*
 * Keeps zone names as one stored list per device address, with zone 1 at index 0. The constructor
 * loads the list once; seed() and rename() change that copy and store it whole.
 */
#include "ui/devices/templates/irrigation/ZoneNames.h"

#include "shared/controllers/PersistenceController.h"
#include "shared/processors/irrigation/Irrigation.h"

ZoneNames::ZoneNames(quint32 deviceAddress)
    : m_key(irrigation::zoneNamesKey(deviceAddress))
{
    if (const QVariant stored = PersistenceController::Instance().load(m_key); stored.isValid())
        m_names = stored.toStringList();
}

QString ZoneNames::of(int zone) const
{
    // An index outside the list, or no list at all, gives the default, such as "Zone 3".
    return m_names.value_or(QStringList()).value(zone - 1, QString("Zone %1").arg(zone));
}

void ZoneNames::seed(int zonesCount)
{
    if (m_names)
        return;
    // The list must exist before fillUpTo(), which dereferences it.
    m_names.emplace();
    fillUpTo(zonesCount);
    PersistenceController::Instance().save(m_key, *m_names);
}

void ZoneNames::rename(int zone, const QString &name)
{
    if (!m_names || zone < 1)
        return;
    // With two names stored, renaming zone 5 first appends "Zone 3" to "Zone 5", then replaces the
    // last.
    fillUpTo(zone);
    m_names->replace(zone - 1, name);
    PersistenceController::Instance().save(m_key, *m_names);
}

void ZoneNames::fillUpTo(int zone)
{
    while (m_names->size() < zone)
        m_names->append(of(int(m_names->size()) + 1));
}
