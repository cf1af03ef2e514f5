/*
 * Adds the load current to the power display that it inherits. Every frame goes through the base
 * class first and is then searched for the current, which comes in tenths of an ampere.
 */
#include "shared/processors/energy/CurrentValueProcessor.h"

#include "shared/processors/Zcl.h"

namespace {

constexpr zcl::Attribute CURRENT_TENTHS{0x00F0, zcl::UINT32};

} // namespace

CurrentValueProcessor::CurrentValueProcessor(ProcessorModel model, ProcessorHost &component)
    : PowerValueProcessor(std::move(model), component,
                          {CURRENT_TENTHS.id, DEMAND_THRESHOLD.type, DEMAND_THRESHOLD.subject})
{}

std::optional<Command> CurrentValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({CURRENT_TENTHS.id}).manufacturerSpecific();
}

QVariant CurrentValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // The base class still has to see the frame for its own state; its result is dropped, because
    // this class decodes to amperes.
    PowerValueProcessor::processClusterResponse(frame);

    const auto tenths = zcl::findReplied(PayloadReader::of(frame), CURRENT_TENTHS);
    if (!tenths)
        return {};
    // A raw 123 is 12.3 amperes.
    const QString amperes = fixedText(double(*tenths) / 10, energyDigits());
    setDescription("/ " + amperes + " A");
    // Nothing resets this, so after the first current `describe` no longer passes power readings
    // on.
    m_showsCurrent = true;
    return amperes;
}

void CurrentValueProcessor::describe(const MeterReading &reading)
{
    // Each power report would otherwise put the power into the row a second time, in place of the current.
    if (!m_showsCurrent)
        PowerValueProcessor::describe(reading);
}
