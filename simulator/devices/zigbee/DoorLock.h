/*
 * Keeps the bolt's position as one attribute, which lock and unlock commands change through
 * `setLocked`, so that each real change is also reported.
 */
#pragma once

#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {

/// A motorised deadbolt, locked at first.
class DoorLock : public ZigBeeDevice
{
public:
    static constexpr Attribute LOCK_STATE{0x0101, 0x0000, DataType::Enum8};
    enum State : quint8 { NotFullyLocked, Locked, Unlocked };

    DoorLock() { define(LOCK_STATE, Locked); }

    Role role() const override { return Role::EndDevice; }

    // `NotFullyLocked` counts as not locked.
    bool isLocked() const { return value(LOCK_STATE) == Locked; }
    void setLocked(bool locked) { set(LOCK_STATE, locked ? Locked : Unlocked); }

protected:
    bool obey(const Frame &frame) override
    {
        // These numbers differ from those of `State`: command 0 gives state 1, and command 1 gives
        // state 2.
        enum Command : quint8 { Lock, Unlock };
        if (!LOCK_STATE.isAddressedBy(frame) || frame.command > Unlock)
            return false;
        setLocked(frame.command == Lock);
        return true;
    }
};

} // namespace sim
