#pragma once

#include "qkFramework/BusinessObjects/ClusterObject.h"

#include <optional>

/// The mode byte of a frame or an effect. Only the gateway knows what most of its bits mean.
namespace FrameMode {
constexpr quint8 PLAIN = 0x00;           ///< Most Insteon messages, networked lights, scenes.
constexpr quint8 DIRECT = 0x02;          ///< X10, some Insteon messages, Smart Energy commands.
constexpr quint8 CLUSTER_COMMAND = 0x12; ///< A ZigBee cluster's own command.
constexpr quint8 GENERAL = 0x82;         ///< Attribute access on a few clusters.
constexpr quint8 ATTRIBUTES = 0x92;      ///< Attribute access on most clusters.
constexpr quint8 CLIENT_ATTRIBUTES = 0xB2;

constexpr quint8 MANUFACTURER_SPECIFIC = 0x40; ///< A bit: the payload starts with the maker's code.
} // namespace FrameMode

/// What to tell a device, without saying which one: it becomes a frame or an effect.
struct Command
{
    quint8 mode = FrameMode::PLAIN;
    quint8 id = 0;
    Bytes payload;
    std::optional<quint16> cluster; ///< Only when it isn't the processor's own.

    /// The same with the mode bit set and the maker's code before the payload.
    Command manufacturerSpecific() const;

    ClusterObject toFrame(quint32 deviceAddress, quint32 endPoint, quint32 ownCluster) const;

    bool operator==(const Command &) const = default;
};

/// The maker's manufacturer code, high byte first.
Bytes manufacturerCode();
