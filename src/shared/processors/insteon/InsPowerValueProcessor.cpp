#include "shared/processors/insteon/InsPowerValueProcessor.h"

#include "shared/processors/Insteon.h"

namespace {

constexpr quint8 METER_STATUS = 0x82;
constexpr qsizetype REPLY_LENGTH = 17;
constexpr qsizetype WATTS_INDEX = 9;
constexpr qsizetype WATT_HOURS_INDEX = 11;

QString inThousands(qint64 value)
{
    return QString::number(double(value) / 1000, 'f', 4);
}

} // namespace

std::optional<Command> InsPowerValueProcessor::readCommand(const ReadRequest &)
{
    return insteon::standard(METER_STATUS, 0);
}

QVariant InsPowerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const PayloadReader payload(frame.payload);
    if (payload.size() != REPLY_LENGTH)
        return {};

    const InsteonMeterReading reading{.demand = inThousands(*payload.unsignedAt(WATTS_INDEX, 2)),
                                      .current = inThousands(*payload.unsignedAt(WATT_HOURS_INDEX, 4))};
    setDescription(reading.current + ' ' + POWER_UNITS_OVER_TIME + " / " + reading.demand + ' '
                   + POWER_UNITS);
    return QVariant::fromValue(reading);
}
