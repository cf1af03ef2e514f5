#pragma once

#include "simulator/devices/Device.h"

#include <compare>

namespace sim {

/// The data types of the ZigBee Cluster Library that the simulated devices use.
enum class DataType : quint8 {
    Boolean = 0x10,
    Bitmap8 = 0x18,
    Bitmap16 = 0x19,
    UInt8 = 0x20,
    UInt16 = 0x21,
    UInt24 = 0x22,
    UInt32 = 0x23,
    UInt48 = 0x25,
    Int8 = 0x28,
    Int16 = 0x29,
    Int24 = 0x2A,
    Int32 = 0x2B,
    Enum8 = 0x30,
    Enum16 = 0x31,
    Octets = 0x41,
    Text = 0x42,
    UtcTime = 0xE2,
};

/// Names one attribute of a device.
struct Attribute
{
    quint16 cluster = 0;
    quint16 id = 0;
    DataType type = DataType::UInt8;
    quint8 endpoint = 1;
    bool manufacturerSpecific = false;

    constexpr Attribute on(quint8 other) const { return {cluster, id, type, other, manufacturerSpecific}; }

    bool isAddressedBy(const Frame &frame) const
    {
        return frame.endpoint == endpoint && frame.cluster == cluster;
    }

    auto operator<=>(const Attribute &) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

} // namespace sim
