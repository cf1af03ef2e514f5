/*
 * Simulates a car charger whose energy count grows while it charges. Commands and setState both
 * only change the state, and changed starts or stops the timer to match. Firmware commands have a
 * cluster of their own and are sorted out first.
 */
#include "simulator/devices/energy/EvCharger.h"

namespace sim {
namespace {

enum Command : quint8 { Stop = 0x00, Start = 0x01, ForceUpdate = 0x05, LoadImage = 0x0C };

/// 7.2 kW.
constexpr int ENERGY_A_MINUTE = 12'000;

constexpr Attribute identity(quint16 id, DataType type)
{
    return {EvCharger::CHARGER, id, type, 1, true};
}

/// It ends in 1 when image 100 runs, and in 2 for image 101.
QString versionOf(int image)
{
    return QString("2.4.1_%1").arg(image + 1);
}

} // namespace

EvCharger::EvCharger()
{
    define(STATE, Ready);
    define(ENERGY, 1'250'000);
    define(CHARGER_VERSION, versionOf(0));
    define(identity(0x000B, DataType::UInt32), 4660);
    define(identity(0x000C, DataType::UInt32), 241);
    define(identity(0x000D, DataType::UInt32), 3);
    define(identity(0x000E, DataType::Text), "EV-20418");
    define(identity(0x000F, DataType::Text), "Home 30");
    define(identity(0x0010, DataType::Text), "Quenlith");
    define(identity(0x0011, DataType::Text), "Garage");
}

bool EvCharger::obey(const Frame &frame)
{
    if (CHARGER_VERSION.isAddressedBy(frame))
        return obeyFirmwareCommand(frame);
    if (!STATE.isAddressedBy(frame) || frame.command > Start)
        return false;
    // With no car plugged in, or after a fault, the command is accepted but changes nothing.
    if (state() == Plugged || state() == Charging)
        setState(frame.command == Start ? Charging : Plugged);
    return true;
}

void EvCharger::changed(const Attribute &attribute)
{
    if (attribute != STATE)
        return;
    // Each full minute adds 0.12 kWh, which makes 7.2 kWh in an hour. A minute cut short by a stop
    // is not counted.
    if (state() == Charging)
        m_delivery.startRepeating(1min, [this] { set(ENERGY, value(ENERGY) + ENERGY_A_MINUTE); });
    else
        m_delivery.stop();
}

bool EvCharger::obeyFirmwareCommand(const Frame &frame)
{
    // In LoadImage the second byte selects the image: 0 gives version 2.4.1_1, and 1 gives
    // 2.4.1_2.
    if (frame.command == ForceUpdate)
        ++m_forcedUpdates;
    else if (frame.command == LoadImage && frame.payload.size() == 6)
        set(CHARGER_VERSION, versionOf(frame.payload[1]));
    else
        return false;
    return true;
}

} // namespace sim
