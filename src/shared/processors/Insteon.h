#pragma once

#include "shared/processors/Command.h"

#include <optional>

/// Messages to and from devices behind the power-line modem.
namespace insteon {

constexpr quint8 TURN_ON = 0x11;
constexpr quint8 TURN_OFF = 0x13;
constexpr quint8 STATUS_REQUEST = 0x19;
constexpr quint8 FULL_LEVEL = 0xFF;

constexpr quint8 STATUS_REPORT = 0x27; ///< The D2 that marks one.

Command standard(quint8 cmd1, quint8 cmd2, quint8 mode = FrameMode::PLAIN);

/// `data` is filled up with zeros to the 14 bytes that an extended message always has.
Command extended(quint8 cmd1, quint8 cmd2, Bytes data = {});

/// A device's answer, or what it says unasked.
struct Message
{
    quint8 flags = 0;
    quint8 cmd1 = 0;
    quint8 cmd2 = 0;
    Bytes data; ///< D1 onwards, as far as they came.

    /// None when the frame is too short to be one.
    static std::optional<Message> of(const ClusterObject &frame);

    /// A group message has its command in `cmd1`; a direct answer has the state in `cmd2`.
    bool isBroadcast() const { return (flags & 0xC0) == 0xC0; }

    /// A message to the modem alone, or an acknowledgement: no broadcast, and none of its follow-ups.
    bool isDirect() const { return (flags & 0xC0) == 0; }

    /// A direct message that answers nothing.
    bool isPlain() const { return (flags & 0xE0) == 0; }

    /// One with data bytes, even if they were lost on the way.
    bool isExtended() const { return (flags & 0x10) != 0; }

    /// What `cmd1` says, if it is "turn on" or "turn off".
    std::optional<bool> commandedState() const;

    /// What `cmd2` says, if it is the full level or none.
    std::optional<bool> reportedState() const;

    /// A direct answer by which the device turns a command down.
    bool isRefusal() const { return (flags & 0xE0) == 0xA0; }

    /// The status byte, if this is a status report of one of the maker's own modules.
    std::optional<quint8> reportedStatus() const;
};

/// The `cmd2` of an answer to one of those commands, unless it is a refusal.
std::optional<quint8> answerTo(const Bytes &commands, const ClusterObject &frame);

} // namespace insteon
