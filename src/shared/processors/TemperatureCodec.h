#pragma once

#include "shared/processors/ProcessorTypes.h"
#include "shared/processors/ValueRange.h"

/// Converts between whole degrees in the user's unit and a device's signed hundredths of a degree.
/// Make one for each use, as the user can change the unit at any time.
class TemperatureCodec
{
public:
    /// `range` names the device's unit.
    explicit TemperatureCodec(const ValueRange &range);

    /// For a row that shows Fahrenheit whatever the user has chosen.
    static int fahrenheitOf(qint16 celsiusHundredths);

    /// Halves round upward.
    int getTempValue(qint16 hundredths) const;

    /// Held to what 16 bits can carry.
    qint16 setTempValue(int degrees) const;

    /// The temperature that a rule stores at `index`; 0 when it isn't there.
    static qint16 storedAt(const Bytes &bytes, qsizetype index);

    /// What a rule should store for a chosen value: `stored`, unless the value is another temperature.
    qint16 toStore(const ControlValue &value, qint16 stored) const;

    /// A state with that temperature and the user's unit.
    RecordState stateOf(bool active, qint16 hundredths) const;

    /// "°C" or "°F"
    QString unit() const { return m_userCelsius ? "°C" : "°F"; }

private:
    bool m_deviceCelsius;
    bool m_userCelsius;
};
