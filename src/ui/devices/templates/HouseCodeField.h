#pragma once

#include "ui/devices/templates/DeviceField.h"

/// A module's X10 house code, which `HouseCodeRow` edits.
class HouseCodeField : public DeviceField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their fields")

public:
    explicit HouseCodeField(QObject *parent);

    /// Asks for the letter to be written, or tells the user that it is no house code.
    Q_INVOKABLE void save();

signals:
    void saveRequested(const QString &letter);
};
