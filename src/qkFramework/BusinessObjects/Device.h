#pragma once

#include "qkFramework/BusinessObjects/Types.h"

#include <QStringList>

/// A node of the gateway, or one of the gateway's own controllers.
struct Device
{
    quint32 deviceAddress = 0;
    QString deviceIEEEAddress; ///< 16 hexadecimal digits; the module address of an Insteon or X10 device.
    quint32 deviceDescriptor = 0;
    QString userDescriptor; ///< Names the model when `modelId` is empty.
    QStringList neighbors;
    QStringList endPointDesc;
    QString modelId;
    QString devicePicture;
    QString deviceCategory;
    QString deviceName;
    bool identifyTimerInitiated = false;
    int identifyTime = 0; ///< Seconds left of the identify countdown.
    int identifyClosedTime = 0;
    DeviceParams Params;

    /// Takes over what `node` says about the device, and clears the identify fields.
    void setDeviceInfo(const Device &node)
    {
        *this = node;
        identifyTimerInitiated = false;
        identifyTime = 0;
        identifyClosedTime = 0;
    }

    /// The logical type of the node descriptor tells an end device, which may sleep between its reports as
    /// one on a battery does; a router or the coordinator is always awake.
    bool maySleep() const
    {
        constexpr quint32 LOGICAL_TYPE = 0x7;
        constexpr quint32 END_DEVICE = 2;
        return (deviceDescriptor & LOGICAL_TYPE) == END_DEVICE;
    }

    bool operator==(const Device &) const = default;
};

/// The last argument of a request to add a power-line module.
enum class ModuleKind { Insteon = 0, X10 = 1, X10Dimmer = 2 };

/// The user descriptors by which the maker's two coordinator models announce themselves.
struct CoordinatorDescriptors
{
    QString gateway = "Vellune Gateway"; ///< Also given to the gateway's unused controllers.
    QString meridel = "Vellune Meridel";

    bool contains(const QString &descriptor) const { return descriptor == gateway || descriptor == meridel; }
};
