/*
 * Shows an EV charger's state and delivered energy, and starts or stops it. One read asks for both
 * attributes; each record found in a frame then updates its own piece of the display. The state
 * also sets `m_charging`, which every decode returns, so a frame with energy alone repeats the
 * last known state.
 */
#include "shared/processors/energy/EVStatusValueProcessor.h"

#include "shared/processors/energy/MeterSettings.h"
#include "shared/processors/energy/RecordScan.h"

#include <algorithm>
#include <array>

namespace {

constexpr zcl::Attribute STATE{0x0000, zcl::UINT8};
constexpr zcl::Attribute ENERGY{0x000A, zcl::UINT48};

// These values go out as the command ids, so their order matters: STOP is 0 and START is 1.
enum ChargerCommand : quint8 { STOP, START };

constexpr int METERING_CLUSTER = 0x0702;
constexpr int READY = 2;
constexpr int CHARGING = 4;

// How one state looks. The position in `LOOKS` is the state code, so entries can't be reordered,
// and `usable` is set just for the states in which the switch may be operated.
struct Look
{
    const char *text;
    const char *picture;
    bool usable = false;

    DisplayHints hints() const
    {
        return {
            .icon = QString("assets/devices/") + picture, .desc3_font = 12, .disable_components = !usable};
    }
};

/// By state code.
constexpr auto LOOKS = std::to_array<Look>({
    {"Offline", "car_fault.png"},
    {"Not Authorized", "car_fault.png"},
    {"Ready", "car_notconnected.png", true},
    {"Plugged, Not Charging", "car_requesting_charge.png", true},
    {"Charging", "car_charging.png", true},
    {"Ended", "car_stopped.png"},
    {"Busy Upgrading", "car_stopped.png"},
    {"Finished Upgrading", "car_charging.png"},
    {"Fault", "car_fault.png"},
    {"Open Mode", "car_fault.png"},
});

} // namespace

EVStatusValueProcessor::EVStatusValueProcessor(ProcessorModel model, ProcessorHost &component)
    : ValueProcessor(std::move(model), component)
{
    setDescription("0 kWh");
}

std::optional<Command> EVStatusValueProcessor::readCommand(const ReadRequest &)
{
    return zcl::read({STATE.id, ENERGY.id}).manufacturerSpecific();
}

std::optional<Command> EVStatusValueProcessor::changeCommand(const ControlValue &value)
{
    // A toggle starts the charger, as it always has: its frame is built when a rule is saved, not when it
    // runs.
    return zcl::command(value.is(OFF) ? STOP : START);
}

QVariant EVStatusValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    // Until a state is known the row gets the look of a ready charger, with its switch enabled.
    // Hints that are already there are kept.
    if (!AdditionalData())
        setAdditionalData(LOOKS[READY].hints());
    for (const auto &[id, value] : scanRecords(frame, {STATE, ENERGY})) {
        if (id == STATE.id)
            showState(value);
        else
            showEnergy(value);
    }
    return m_charging;
}

// Energy alone doesn't count, because the switch position comes from the state attribute.
bool EVStatusValueProcessor::carriesState(const ClusterObject &frame) const
{
    return std::ranges::count(scanRecords(frame, {STATE, ENERGY}), STATE.id, &ScannedRecord::id) > 0;
}

void EVStatusValueProcessor::showState(qint64 code)
{
    m_charging = code == CHARGING;
    // A code beyond the table, such as 12, still sets the switch to off but leaves the previous
    // text and picture.
    if (code < std::ssize(LOOKS)) {
        setDescription3(LOOKS[code].text);
        setAdditionalData(LOOKS[code].hints());
    }
}

void EVStatusValueProcessor::showEnergy(qint64 count)
{
    // The charger has no scale of its own; its metering cluster may have told one.
    const MeterSettings meter(METERING_CLUSTER, ParentComponent().deviceFacts().deviceAddress);
    // The meter's own setting goes first, then the model data, then the fallback. The lower limit
    // of 1 keeps a zero in the model data from becoming the divisor.
    const auto factor = [&](const char *setting, const char *name, quint32 fallback) {
        return meter.factor(setting).value_or(
            std::max(MeterSettings::modelFactor(HelperData(), name).value_or(fallback), 1u));
    };
    // With the fallbacks, a count of 250000 is 250000 * 1 / 100000 = 2.5 kWh. The conversion to
    // `double` comes first so that the division keeps its fraction.
    const double energy = double(count) * factor(MeterSettings::MULTIPLIER, "multiplier", 1)
                          / factor(MeterSettings::DIVISOR, "divisor", 100000);
    setDescription(fixedText(energy, meter.digits(MeterSettings::POWER_DIGITS).value_or(4)) + " kWh");
}
