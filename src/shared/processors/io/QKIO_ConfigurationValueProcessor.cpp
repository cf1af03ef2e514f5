#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"

#include "shared/processors/Insteon.h"

namespace {

using Processor = QKIO_ConfigurationValueProcessor;

constexpr quint8 WRITE_CONFIGURATION = 0x4D;
constexpr quint8 READ_CONFIGURATION = 0x4E;
constexpr quint8 CONTROL = 0x4F;
constexpr quint8 BROADCAST_ON = 0x09;
constexpr quint8 BROADCAST_OFF = 0x0A;

constexpr std::pair<const char *, quint8> FLAG_BITS[]{
    {Processor::ANALOG_INPUTS, 0x01},    {Processor::CONTINOUS_AD, 0x02}, {Processor::INPUTS_DEBOUNCED, 0x08},
    {Processor::TIMER_IN_SECONDS, 0x20}, {Processor::BROADCAST, 0x40},    {Processor::OUTPUT_TIMERS, 0x80},
};

} // namespace

std::optional<Command> QKIO_ConfigurationValueProcessor::readCommand(const ReadRequest &)
{
    return insteon::standard(READ_CONFIGURATION, 0);
}

std::optional<Command> QKIO_ConfigurationValueProcessor::changeCommand(const ControlValue &value)
{
    const bool enabled = value.value.toBool();
    if (value.context == BROADCAST)
        return insteon::standard(CONTROL, enabled ? BROADCAST_ON : BROADCAST_OFF);

    for (const auto &[key, bit] : FLAG_BITS) {
        if (value.context == key)
            m_readConfiguration = enabled ? m_readConfiguration | bit : m_readConfiguration & ~bit;
    }
    return insteon::standard(WRITE_CONFIGURATION, m_readConfiguration);
}

QVariant QKIO_ConfigurationValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto configuration = insteon::answerTo({READ_CONFIGURATION}, frame);
    if (!configuration)
        return {};

    m_readConfiguration = *configuration;
    ModuleFlags flags;
    for (const auto &[key, bit] : FLAG_BITS)
        flags.insert(key, m_readConfiguration & bit);
    return QVariant::fromValue(flags);
}
