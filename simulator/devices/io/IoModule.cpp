/*
 * Models inputs that can drive relays, with the settings and the relay pattern kept in the memory
 * that the app peeks and pokes. Scenes, relay commands, inputs and run-out timers switch relays
 * through `setRelays`, which stores the pattern, adjusts the timers and reports a change. `obey`
 * handles the module's own commands and leaves the rest to `MemoryDevice`.
 */
#include "simulator/devices/io/IoModule.h"

#include <utility>

namespace sim {
namespace {

enum IoCommand : quint8 {
    Report = 0x27,
    Prepare = 0x40,
    RelayOn = 0x45,
    RelayOff = 0x46,
    SetRelays = 0x48,
    GetInputs = 0x49,
    SetConfiguration = 0x4D,
    GetConfiguration = 0x4E,
    Control = 0x4F,
};

constexpr quint8 BROADCAST_ON = 0x09;
constexpr quint8 BROADCAST_OFF = 0x0A;

enum SceneForm : quint8 { OneRelay = 0x00, TriggerInput = 0x01, AllRelays = 0x80 };

} // namespace

IoModule::IoModule()
{
    for (int input = 0; input < INPUT_COUNT; ++input) {
        memory[Groups + input] = quint8(input + 1);
        std::ranges::copy(Bytes{0x11, 0xFF, 0x13, 0x00}, &memory[InputCommands + 4 * input]);
    }
}

void IoModule::setInput(int input, bool on)
{
    const quint8 before = m_inputs;
    const auto bit = quint8(1 << input);
    setBits(m_inputs, bit, on);
    if (m_inputs == before)
        return;

    report(true, m_inputs);
    // With the bit of input 2 (0x04) set in both bytes, turning the input on turns relay 2 on, and
    // turning it off leaves the relay as it is.
    if (memory[ActuateOutput] & bit && (on || !(memory[IgnoreOnToOff] & bit)))
        setRelay(input, on);
}

void IoModule::setRelays(quint8 pattern)
{
    // Bits above the four relays are dropped: 0xF5 is stored as 0x05.
    pattern &= (1 << OUTPUT_COUNT) - 1;
    const quint8 before = std::exchange(memory[Relays], pattern);
    const Milliseconds unit = configuration & TimersInSeconds ? 1s : 60s;
    // A timer starts only when its relay goes from off to on, so setting a relay that is already
    // on does not prolong its time. A run time of 5 lasts five minutes, or five seconds with
    // `TimersInSeconds`; 0 sets no limit.
    for (int output = 0; output < OUTPUT_COUNT; ++output) {
        const quint8 runTime = configuration & TimersOn ? memory[OutputTimers + output] : 0;
        if (!(pattern >> output & 1))
            m_relayTimers[output].stop();
        else if (!(before >> output & 1) && runTime > 0)
            m_relayTimers[output].startOnce(runTime * unit, [this, output] { setRelay(output, false); });
    }
    if (pattern != before)
        report(false, pattern);
}

void IoModule::setRelay(int output, bool on)
{
    quint8 pattern = relays();
    // Inputs 4 and 5 have no relay: they add no bit here, and the pattern stays as it was.
    setBits(pattern, output < OUTPUT_COUNT ? quint8(1 << output) : 0, on);
    setRelays(pattern);
}

// [0, 0, form, argument]
void IoModule::recallScene(quint8, const Bytes &state)
{
    if (state.size() != 4)
        return;
    if (state[2] == AllRelays)
        setRelays(state[3]);
    else if (state[2] == OneRelay)
        setRelay(state[3], true);
    else if (state[2] == TriggerInput && state[3] < INPUT_COUNT)
        setInput(state[3], true);
}

std::optional<quint8> IoModule::obey(const Message &message)
{
    switch (message.cmd1) {
    case Prepare:
        return message.cmd2;
    case RelayOn:
    case RelayOff:
        if (message.cmd2 >= OUTPUT_COUNT)
            return std::nullopt;
        setRelay(message.cmd2, message.cmd1 == RelayOn);
        return relays();
    case SetRelays:
        setRelays(message.cmd2);
        return relays();
    case GetInputs:
        return m_inputs;
    case SetConfiguration:
        return configuration = message.cmd2;
    case GetConfiguration:
        return configuration;
    case Control:
        if (message.cmd2 != BROADCAST_ON && message.cmd2 != BROADCAST_OFF)
            return std::nullopt;
        setBits(configuration, Broadcast, message.cmd2 == BROADCAST_ON);
        return message.cmd2;
    default:
        return MemoryDevice::obey(message);
    }
}

void IoModule::report(bool ofInputs, quint8 pattern)
{
    if (configuration & Broadcast)
        tell(DIRECT, {Report, ofInputs, {0, Report, pattern}});
}

} // namespace sim
