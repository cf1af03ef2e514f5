#pragma once

#include "shared/processors/energy/MeterSettings.h"
#include "shared/processors/energy/ThresholdProcessor.h"

#include <bitset>

/// A meter's two values, as texts without their units. The names are not the cluster's.
struct MeterReading
{
    QString current = "0"; ///< The instantaneous demand, in kW.
    QString demand = "0";  ///< The energy delivered, in kWh.

    bool operator==(const MeterReading &) const = default;
};

/// The Simple Metering cluster. It decodes to a `MeterReading`, and its conditions compare the demand.
///
/// The meter is asked for its scale and formatting before each read until it has told them.
class PowerValueProcessor : public ThresholdProcessor
{
public:
    static constexpr auto POWER_UNITS = "kW";
    static constexpr auto POWER_UNITS_OVER_TIME = "kWh";

    PowerValueProcessor(ProcessorModel model, ProcessorHost &component);

    QVariant processClusterResponse(const ClusterObject &frame) override;
    RecordState getStateFromCondition(const Condition &condition) const override;

protected:
    static const Threshold DEMAND_THRESHOLD;

    PowerValueProcessor(ProcessorModel model, ProcessorHost &component, Threshold threshold);

    std::optional<Command> prepareCommand() override;
    std::optional<Command> readCommand(const ReadRequest &request) override;

    double countOf(double value) const override;
    double valueOf(qint64 count) const override;
    QString unitOf(const Condition &condition) const override;

    /// Sets the descriptions for a new reading.
    virtual void describe(const MeterReading &reading);

    /// Another processor of the component shows the power.
    bool hasActivePower() const;

    int energyDigits() const { return m_energyDigits; }

private:
    enum Setting { ENERGY_FORMAT, POWER_FORMAT, MULTIPLIER, DIVISOR, SETTING_COUNT };

    void learnSettings(const ClusterObject &frame);
    bool arrivesFirst(Setting setting);
    int saveFormat(qint64 format, const char *digitsSetting, const char *suppressionSetting) const;
    quint32 saveFactor(qint64 factor, const char *setting) const;
    QString textOf(qint64 count, int digits) const;

    MeterSettings m_settings;
    int m_powerDigits;
    int m_energyDigits;
    quint32 m_multiplier;
    quint32 m_divisor; ///< 0 while it is unknown; no value is decoded until then.
    std::bitset<SETTING_COUNT> m_arrived;
    MeterReading m_last;
};
