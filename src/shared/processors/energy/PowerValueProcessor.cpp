#include "shared/processors/energy/PowerValueProcessor.h"

#include "shared/processors/energy/RecordScan.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

enum AttributeId : quint16 {
    SUMMATION_ID = 0x0000,
    STATUS_ID = 0x0200,
    UNIT_ID = 0x0300,
    MULTIPLIER_ID = 0x0301,
    DIVISOR_ID = 0x0302,
    SUMMATION_FORMAT_ID = 0x0303,
    DEMAND_FORMAT_ID = 0x0304,
    DEVICE_TYPE_ID = 0x0306,
    DEMAND_ID = 0x0400,
};

const QList<zcl::Attribute> VALUES = inAnyTypeOfLength(SUMMATION_ID, 6) + inAnyTypeOfLength(DEMAND_ID, 3);

const QList<zcl::Attribute> SETTINGS =
    inAnyTypeOfLength(MULTIPLIER_ID, 3) + inAnyTypeOfLength(DIVISOR_ID, 3)
    + QList<zcl::Attribute>{{SUMMATION_FORMAT_ID, zcl::BITMAP8}, {DEMAND_FORMAT_ID, zcl::BITMAP8}};

Command discovery()
{
    return zcl::read({STATUS_ID, UNIT_ID, MULTIPLIER_ID, DIVISOR_ID, SUMMATION_FORMAT_ID, DEMAND_FORMAT_ID,
                      DEVICE_TYPE_ID});
}

std::optional<qint64> firstOf(const QList<ScannedRecord> &records, quint16 id)
{
    const auto found = std::ranges::find(records, id, &ScannedRecord::id);
    return found != records.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace

const ThresholdProcessor::Threshold PowerValueProcessor::DEMAND_THRESHOLD{DEMAND_ID, zcl::INT24,
                                                                          "Instantaneous Demand"};

PowerValueProcessor::PowerValueProcessor(ProcessorModel model, ProcessorHost &component)
    : PowerValueProcessor(std::move(model), component, DEMAND_THRESHOLD)
{}

PowerValueProcessor::PowerValueProcessor(ProcessorModel model, ProcessorHost &component, Threshold threshold)
    : ThresholdProcessor(std::move(model), component, threshold)
    , m_settings(ClusterID(), component.deviceFacts().deviceAddress)
    , m_powerDigits(m_settings.digits(MeterSettings::POWER_DIGITS).value_or(3))
    , m_energyDigits(m_settings.digits(MeterSettings::ENERGY_DIGITS).value_or(4))
{
    const quint32 modelMultiplier = MeterSettings::modelFactor(HelperData(), "multiplier").value_or(1);
    const quint32 modelDivisor =
        HelperData() ? MeterSettings::modelFactor(HelperData(), "divisor").value_or(0) : 1;
    m_multiplier = m_settings.factor(MeterSettings::MULTIPLIER).value_or(std::max(modelMultiplier, 1u));
    m_divisor = m_settings.factor(MeterSettings::DIVISOR).value_or(modelDivisor);
    if (m_settings.areFresh())
        m_arrived.set();
}

std::optional<Command> PowerValueProcessor::prepareCommand()
{
    return m_arrived.all() ? std::nullopt : std::optional(discovery());
}

std::optional<Command> PowerValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({SUMMATION_ID, DEMAND_ID});
}

QVariant PowerValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    learnSettings(frame);

    const QList<ScannedRecord> records = scanRecords(frame, VALUES);
    if (records.isEmpty() || m_divisor == 0)
        return {};
    if (const auto power = firstOf(records, DEMAND_ID))
        m_last.current = textOf(*power, m_powerDigits);
    if (const auto energy = firstOf(records, SUMMATION_ID))
        m_last.demand = textOf(*energy, m_energyDigits);
    describe(m_last);
    return QVariant::fromValue(m_last);
}

RecordState PowerValueProcessor::getStateFromCondition(const Condition &condition) const
{
    if (!m_arrived[ENERGY_FORMAT])
        sendRead(discovery());
    return ThresholdProcessor::getStateFromCondition(condition);
}

double PowerValueProcessor::countOf(double value) const
{
    return std::round(value * std::max(m_divisor, 1u) / m_multiplier);
}

double PowerValueProcessor::valueOf(qint64 count) const
{
    return double(count) * m_multiplier / std::max(m_divisor, 1u);
}

QString PowerValueProcessor::unitOf(const Condition &condition) const
{
    return condition.attributesValue.startsWith(zcl::INT24) ? POWER_UNITS : POWER_UNITS_OVER_TIME;
}

void PowerValueProcessor::describe(const MeterReading &reading)
{
    const QString energy = reading.demand + u' ' + POWER_UNITS_OVER_TIME;
    setDescription(hasActivePower() ? energy : energy + " / " + reading.current + u' ' + POWER_UNITS);
}

bool PowerValueProcessor::hasActivePower() const
{
    return ParentComponent().findProcessor("Active Power") != nullptr;
}

void PowerValueProcessor::learnSettings(const ClusterObject &frame)
{
    if (m_arrived.all())
        return;
    for (const auto &[id, value] : scanRepliedRecords(frame, SETTINGS)) {
        if (id == SUMMATION_FORMAT_ID && arrivesFirst(ENERGY_FORMAT))
            m_energyDigits =
                saveFormat(value, MeterSettings::ENERGY_DIGITS, MeterSettings::ENERGY_SUPPRESSION);
        else if (id == DEMAND_FORMAT_ID && arrivesFirst(POWER_FORMAT))
            m_powerDigits = saveFormat(value, MeterSettings::POWER_DIGITS, MeterSettings::POWER_SUPPRESSION);
        else if (id == MULTIPLIER_ID && arrivesFirst(MULTIPLIER))
            m_multiplier = saveFactor(value, MeterSettings::MULTIPLIER);
        else if (id == DIVISOR_ID && arrivesFirst(DIVISOR))
            m_divisor = saveFactor(value, MeterSettings::DIVISOR);
    }
}

bool PowerValueProcessor::arrivesFirst(Setting setting)
{
    const bool first = !m_arrived[setting];
    m_arrived.set(setting);
    return first;
}

int PowerValueProcessor::saveFormat(qint64 format, const char *digitsSetting,
                                    const char *suppressionSetting) const
{
    const int digits = int(format & 0x07);
    m_settings.save(digitsSetting, digits);
    m_settings.save(suppressionSetting, (format & 0x80) != 0);
    return digits;
}

quint32 PowerValueProcessor::saveFactor(qint64 factor, const char *setting) const
{
    // A factor has no sign, whichever type it comes in.
    const quint32 usable = std::max(quint32(factor & 0xFFFFFF), 1u);
    m_settings.save(setting, usable);
    return usable;
}

QString PowerValueProcessor::textOf(qint64 count, int digits) const
{
    const QString text = fixedText(valueOf(count), digits);
    return QLocale().toDouble(text) == 0 ? "0" : text;
}
