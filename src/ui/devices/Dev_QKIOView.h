#pragma once

#include "ui/devices/ComponentListView.h"

/// The inputs and outputs of an I/O module, and the way to its configuration.
class Dev_QKIOView : public ComponentListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(bool configurable READ isConfigurable CONSTANT)

public:
    explicit Dev_QKIOView(const DeviceViewData &data);

    bool isConfigurable() const { return bool(configurationView()); }
    Q_INVOKABLE void openConfiguration();

protected:
    bool acceptsDevice() const override;

private:
    ViewFactory configurationView() const;
};
