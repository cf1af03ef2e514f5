#include "shared/processors/energy/UtilityMeter_PriceValueProcessor.h"

#include "shared/processors/energy/Confirmation.h"
#include "shared/processors/energy/MeterSettings.h"

#include <cmath>

namespace {

constexpr quint8 GET_CURRENT_PRICE = 0;
constexpr quint8 PRICE_ACKNOWLEDGEMENT = 2;
constexpr quint8 RECEIVER_ON_WHEN_IDLE = 1;

// Where the fields of a published price lie when its rate label is empty.
constexpr int LABEL_LENGTH_INDEX = 4;
constexpr int EVENT_ID_INDEX = 5;
constexpr int DIGITS_INDEX = 16;
constexpr int PRICE_INDEX = 24;

} // namespace

std::optional<Command> UtilityMeter_PriceValueProcessor::readCommand(const ReadRequest &)
{
    return Command{FrameMode::DIRECT, GET_CURRENT_PRICE, {RECEIVER_ON_WHEN_IDLE}};
}

std::optional<Command> UtilityMeter_PriceValueProcessor::changeCommand(const ControlValue &value)
{
    if (!Confirmation::isGivenBy(value) || !m_last)
        return std::nullopt;
    return Command{FrameMode::DIRECT, PRICE_ACKNOWLEDGEMENT,
                   m_last->provider_id + m_last->issuer_event_id + Confirmation::timeBytes()
                       + Bytes{m_last->control}};
}

QVariant UtilityMeter_PriceValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const Bytes &bytes = frame.payload;
    const int label = bytes.value(LABEL_LENGTH_INDEX);
    const auto price = PayloadReader(bytes).unsignedAt(PRICE_INDEX + label, 4);
    if (!price)
        return {};

    m_last = {bytes.first(4), bytes.mid(EVENT_ID_INDEX + label, 4), bytes.last()};
    const int trailingDigits = bytes[DIGITS_INDEX + label] >> 4;
    const QString cents = fixedText(double(*price) * 100 / std::pow(10, trailingDigits), 2);
    setDescription("Price: " + cents + "¢/kWh");
    return cents;
}
