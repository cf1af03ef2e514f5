#pragma once

#include "platform/Xml.h"
#include "qkFramework/BusinessObjects/ClusterObject.h"
#include "qkFramework/Communications/Urgency.h"

#include <QString>

#include <memory>
#include <optional>

class ModuleMemory;
class ValueProcessor;

/// What the processors of one device tell each other.
struct ProcessorSharedData
{
    std::optional<int> active_state;      ///< A thermostat's mode, in the numbers of its own protocol.
    std::shared_ptr<ModuleMemory> memory; ///< Made by `ModuleMemory::of`.
    /// An X10 module that answers nothing is as it was last commanded, by whichever of its components.
    bool x10_on = false;
};

/// The device as its processors see it.
struct DeviceFacts
{
    quint32 deviceAddress = 0;
    QString deviceIEEEAddress;
    int ConditionComponentsCount = 0;
    int EffectsComponentsCount = 0;
    XmlElement CustomData; ///< The model's `DeviceData`.
};

/// A count of channels or zones in a model's `DeviceData`; 0 when there is none.
int countIn(const XmlElement &deviceData, const char *name);

/// All that a value processor needs of its component and of that component's device.
class ProcessorHost
{
public:
    virtual ~ProcessorHost() = default;

    virtual int EndPoint() const = 0;
    virtual QString Name() const = 0;
    virtual bool ManufSpec() const = 0;

    /// A processor of the same component; null when it has none of that name.
    virtual ValueProcessor *findProcessor(const QString &name) const = 0;

    /// Lets the component's processors decode a frame now, as if the device had sent it.
    virtual void decodeLocally(const ClusterObject &frame) = 0;
    /// The same for every component of the device, for a state that they share.
    virtual void decodeLocallyOnDevice(const ClusterObject &frame) = 0;

    /// Shows description texts that changed outside a report.
    virtual void updateDescriptions() = 0;

    virtual DeviceFacts deviceFacts() const = 0;
    virtual ProcessorSharedData &sharedData() = 0;
    /// An `Urgency::Own` frame is a read of the processor's own making.
    virtual void sendThroughDevice(const ClusterObject &frame, Urgency urgency) = 0;
    /// The frame waits in the link's queue: it has not left for the gateway yet.
    virtual bool isQueued(const ClusterObject &frame) const = 0;

    /// False only on a synchronized device whose current component is another one.
    virtual bool hasTurn() const = 0;

    /// On a synchronized device, makes this the current component, so that the next reply reaches it.
    virtual void takeTurn() = 0;
};
