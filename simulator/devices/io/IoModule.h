#pragma once

#include "platform/Timer.h"
#include "simulator/devices/insteon/MemoryDevice.h"

namespace sim {

/// The QK I/O module: four digital inputs, two analog ones and four relays, all numbered from 0.
class IoModule : public MemoryDevice
{
public:
    static constexpr int INPUT_COUNT = 6;
    static constexpr int OUTPUT_COUNT = 4;

    enum Address : quint8 {
        OutputTimers = 0x00,
        House = 0x08,
        ActuateOutput = 0x1A,
        IgnoreOnToOff = 0x1D,
        InputCommands = 0x20,
        Groups = 0x40,
        Relays = 0x4A,
    };

    enum Flag : quint8 { AnalogInputs = 0x01, TimersInSeconds = 0x20, Broadcast = 0x40, TimersOn = 0x80 };

    IoModule();

    quint8 inputs() const { return m_inputs; }
    quint8 relays() const { return memory[Relays]; }

    // Changes are reported while `Broadcast` is set.
    void setInput(int input, bool on);
    void setRelays(quint8 pattern);

    void recallScene(quint8 endpoint, const Bytes &state) override;

    quint8 configuration = AnalogInputs | Broadcast;

protected:
    std::optional<quint8> obey(const Message &message) override;

private:
    void setRelay(int output, bool on);
    void report(bool ofInputs, quint8 pattern);

    quint8 m_inputs = 0;
    std::array<Timer, OUTPUT_COUNT> m_relayTimers;
};

} // namespace sim
