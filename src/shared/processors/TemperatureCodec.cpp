#include "shared/processors/TemperatureCodec.h"

#include "shared/controllers/PersistenceController.h"

#include <cmath>

namespace {

double convertUnits(double degrees, bool fromCelsius, bool toCelsius)
{
    if (fromCelsius == toCelsius)
        return degrees;
    return fromCelsius ? degrees * 1.8 + 32 : (degrees - 32) / 1.8;
}

int wholeDegrees(qint16 hundredths, bool fromCelsius, bool toCelsius)
{
    return int(std::floor(convertUnits(hundredths / 100.0, fromCelsius, toCelsius) + 0.5));
}

} // namespace

TemperatureCodec::TemperatureCodec(const ValueRange &range)
    : m_deviceCelsius(range.measure_unit == "C")
    , m_userCelsius(PersistenceController::Instance().load(PersistenceController::TEMP_TYPE, "fahrenheit")
                    == "celsius")
{}

int TemperatureCodec::fahrenheitOf(qint16 celsiusHundredths)
{
    return wholeDegrees(celsiusHundredths, true, false);
}

int TemperatureCodec::getTempValue(qint16 hundredths) const
{
    return wholeDegrees(hundredths, m_deviceCelsius, m_userCelsius);
}

qint16 TemperatureCodec::setTempValue(int degrees) const
{
    return toInt16(std::round(convertUnits(degrees, m_userCelsius, m_deviceCelsius) * 100));
}

qint16 TemperatureCodec::storedAt(const Bytes &bytes, qsizetype index)
{
    return qint16(PayloadReader(bytes).signedAt(index, 2).value_or(0));
}

qint16 TemperatureCodec::toStore(const ControlValue &value, qint16 stored) const
{
    const auto degrees = value.integer();
    return !degrees || degrees == getTempValue(stored) ? stored : setTempValue(*degrees);
}

RecordState TemperatureCodec::stateOf(bool active, qint16 hundredths) const
{
    return {
        .active = active, .value = getTempValue(hundredths), .format = unit(), .temp_type = !m_userCelsius};
}
