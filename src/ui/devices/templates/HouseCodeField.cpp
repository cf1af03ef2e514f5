#include "ui/devices/templates/HouseCodeField.h"

#include "shared/processors/ModuleMemory.h"
#include "ui/components/popups/MessagePopup.h"

HouseCodeField::HouseCodeField(QObject *parent)
    : DeviceField(parent)
{
    connect(this, &FormField::userEdited, this, [this] {
        if (const QString capitals = text().toUpper(); capitals != text())
            edit(capitals);
    });
}

void HouseCodeField::save()
{
    if (!house::codeOf(text())) {
        MessagePopup::show("Invalid house code", "Please enter a letter from A to P.");
        return;
    }
    awaitAnswer();
    emit saveRequested(text());
}
