#pragma once

#include "shared/extended/ExtendedDevice.h"

/// A load controller. Its group of controls can't be changed while both of its loads are on.
class Dev_KRT : public ExtendedDevice
{
public:
    using ExtendedDevice::ExtendedDevice;

    bool hasGroupChangeConditions() const override { return true; }
    bool nextGroupAvailable() const override { return !isOn("Load 1") || !isOn("Load 2"); }

    QString getNextGroupUnavailableMessage() const override
    {
        return "To change the level state please ensure that only one load is on or both are off";
    }

private:
    bool isOn(const QString &name) const
    {
        const ComponentTemplate *load = component(name);
        return load && flagOf(load->getProcessedValue()).value_or(false);
    }
};
