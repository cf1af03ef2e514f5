/*
 * Derives an item's texts from its fields and keeps the user's name for it in the persistent
 * store.
 */
#include "ui/devices/templates/io/IOItem.h"

#include "shared/controllers/PersistenceController.h"
#include "shared/devices/Dev_QKIO.h"

namespace {

// Loading and saving both build their key here, so a change of format leaves names already stored
// out of reach. Address 5, type "X" and id 0 give "5_X_0".
QString nameKey(quint32 deviceAddress, const IOItem &item)
{
    return QString("%1_%2_%3").arg(deviceAddress).arg(item.type).arg(item.id);
}

} // namespace

bool IOItem::isAnalog() const
{
    return type == Dev_QKIO::ANALOG;
}

QString IOItem::defaultName() const
{
    // Ids count from 0 and labels from 1. After four digital inputs the first analog one has id 4
    // and reads "Analog input 5".
    return (isOutput()   ? "Output "
            : isAnalog() ? "Analog input "
                         : "Digital input ")
           + QString::number(id + 1);
}

QString IOItem::stateText() const
{
    if (!known)
        return {};
    return is_on ? onText : offText;
}

QString IOItem::loadName(quint32 deviceAddress) const
{
    const QVariant stored = PersistenceController::Instance().load(nameKey(deviceAddress, *this));
    return stored.isValid() ? stored.toString() : defaultName();
}

void IOItem::saveName(quint32 deviceAddress, const QString &newName) const
{
    PersistenceController::Instance().save(nameKey(deviceAddress, *this), newName);
}
