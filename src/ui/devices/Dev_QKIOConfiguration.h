#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/devices/ComponentListView.h"

/// An I/O module's own flags and its X10 house code.
class Dev_QKIOConfiguration : public ComponentListView
{
    Q_OBJECT

public:
    explicit Dev_QKIOConfiguration(const DeviceViewData &data)
        : ComponentListView("QKIO Configuration", data)
    {}

protected:
    void opened() override
    {
        showControls(&Inclusion::configuration, Tmpl_ComponentTemplate::CONFIGURATION_STATE);
    }
};
