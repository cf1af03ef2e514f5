/*
 * Shows the controller's last reported state and sends the user's commands to it. Commands for
 * programs, zones and the budget change the shown values at once, before any answer. redraw()
 * stores each new state in m_reported, and showReported() then rebuilds everything shown from it,
 * which confirms or undoes those early changes; giveUp() does the same with the old state.
 * Commands go out through send(), which makes sure that a wait is running.
 */
#include "ui/devices/templates/irrigation/ZonesPage.h"

#include "shared/devices/Dev_QKFlora.h"
#include "ui/Quenlith.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/devices/custom/ZoneEditView.h"
#include "ui/devices/templates/irrigation/ZoneNames.h"

#include <algorithm>

namespace {

constexpr Milliseconds BUDGET_DELAY = 2500ms;
/// A program's start or stop is answered by several states in a row.
constexpr Milliseconds PROGRAM_SETTLING_TIME = 1500ms;

constexpr auto PUMP_TITLE = "Pump Control";

} // namespace

ZonesPage::ZonesPage(Tmpl_ComponentTemplate &control)
    : IrrigationPage(control)
    , m_zones{{"zoneID", &Zone::zoneID},
              {"zoneName", &Zone::zoneName},
              {"zoneStatus", &Zone::zoneStatus},
              {"zoneStatusDescription", &Zone::zoneStatusDescription},
              {"zonePumpControl", &Zone::zonePumpControl},
              {"zoneBusy", &Zone::zoneBusy}}
    , m_budgetChoice(control, BUDGET_DELAY, [this] { return sendBudget(); })
{}

bool ZonesPage::canSkip() const
{
    // Program 0 stands for none running, so there is nothing to skip in.
    return dynamic_cast<Dev_QKFlora *>(&device()) && m_program >= 1 && m_program <= irrigation::PROGRAM_COUNT;
}

QStringList ZonesPage::budgetChoices() const
{
    QStringList choices;
    // Starts at 0 without gaps, so that an index can serve as the percentage.
    for (int percent = 0; percent <= MAX_BUDGET; ++percent)
        choices.append(QString::number(percent) + u'%');
    return choices;
}

void ZonesPage::entered()
{
    // The last known state is shown at once, while a fresh one is on its way.
    showReported();
    beginWait(WAITING);
    component().requestInitialState();
}

// A chosen budget is still sent.
void ZonesPage::left()
{
    // If the control is still disabled, a later redraw() starts this timer anew.
    m_release.stop();
    // Ends a hold that the user may have left on the wheel, which would keep the choice from being
    // sent.
    m_budgetChoice.resume();
}

void ZonesPage::redraw()
{
    const auto current = state();
    if (!current)
        return;
    m_reported = current;
    endWait();
    // The first state starts the timer and later ones don't extend it: states at 0, 400 and 900 ms
    // enable the control at 1500 ms.
    if (!control().isEnabled() && !m_release.isActive())
        m_release.startOnce(PROGRAM_SETTLING_TIME, [this] { control().setEnabled(true); });
    showReported();
}

void ZonesPage::giveUp()
{
    // Without an answer redraw() doesn't run, so the control that switchProgram() disabled is
    // enabled here.
    control().setEnabled(true);
    showReported();
}

void ZonesPage::showReported()
{
    m_program = m_reported ? m_reported->program : 0;
    // A budget that the user has chosen but that is still pending must not jump back to the
    // reported one. The cap keeps the value within budgetChoices().
    if (hasBudget() && !m_budgetChoice.holds())
        m_budget = std::min(*m_reported->percent, MAX_BUDGET);
    fillList();
    emit changed();
}

void ZonesPage::fillList()
{
    // Before the first report an empty state stands in, so the zones are listed by name with
    // nothing on.
    const IrrigationState shown = m_reported.value_or(IrrigationState());
    const ZoneNames names(device().deviceAddress);
    QList<Zone> zones;
    for (int id = 1; id <= zonesCount(); ++id) {
        const bool on = shown.zonesOn.contains(id);
        zones.append({.zoneID = id,
                      .zoneDeviceAddress = device().deviceAddress,
                      .zoneName = names.of(id),
                      .zoneStatusDescription = on ? component().Description2().trimmed() : QString(),
                      .zoneStatus = on,
                      .zonePumpControl = shown.pump_zones.value(id - 1)});
    }
    // Equal rows are left alone, which spares the view needless updates. zoneBusy isn't filled in
    // above, so a row that switchZone() marked gets its default back.
    if (zones != m_zones.rows())
        m_zones.setRows(zones);
}

bool ZonesPage::send(const char *context, const QVariant &value)
{
    // A wait that is already running, such as the one from switchProgram(), is kept.
    if (!isWaiting())
        beginWait();
    return component().updateValue({.value = value, .context = context});
}

void ZonesPage::switchProgram(int program, bool on)
{
    m_program = on ? program : 0;
    emit changed();
    // Blocks further input while the states settle; redraw() or giveUp() enables the control
    // again.
    control().setEnabled(false);
    beginWait(WAITING);
    send(irrigation::PROGRAM, QVariant::fromValue(IrrigationSwitch{program, on}));
}

void ZonesPage::skip(bool forward)
{
    send(forward ? irrigation::FAST_FORWARD : irrigation::BACKWARD);
}

void ZonesPage::chooseBudget(int percent)
{
    m_budget = percent;
    emit changed();
    // Each new choice starts the delay over, so turning the wheel from 40 to 60 sends 60 and not
    // the steps between.
    m_budgetChoice.restart();
}

void ZonesPage::holdBudget(bool held)
{
    held ? m_budgetChoice.pause() : m_budgetChoice.resume();
}

bool ZonesPage::sendBudget()
{
    const bool sent = send(irrigation::PERCENT, m_budget);
    emit changed();
    return sent;
}

void ZonesPage::switchZone(int index, bool on)
{
    // Checked before the update because the row is dereferenced below.
    if (!m_zones.at(index))
        return;
    m_zones.update(index, [on](Zone &zone) {
        zone.zoneStatus = on;
        zone.zoneBusy = true;
    });
    send(irrigation::ZONE, QVariant::fromValue(IrrigationSwitch{m_zones.at(index)->zoneID, on}));
}

std::optional<int> ZonesPage::maxPumps() const
{
    // No entry means no limit, which differs from a limit of 0.
    if (!device().CustomData().child("max_pumps"))
        return std::nullopt;
    return device().customCount("max_pumps");
}

void ZonesPage::togglePump(int index)
{
    // The command names all pump zones, so the others must be known.
    const Zone *zone = m_zones.at(index);
    if (!zone || !m_reported || m_reported->pump_zones.isEmpty())
        return;

    // Copied out of the row, since a report may replace the rows before the user confirms.
    const IrrigationSwitch pump{zone->zoneID, !zone->zonePumpControl};
    // Only enabling is limited: with a limit of 2 and two pump zones, a third is refused, but
    // either of the two can still be disabled.
    if (const auto limit = maxPumps(); pump.enable && limit && m_reported->pump_zones.count(true) >= *limit) {
        MessagePopup::show(
            PUMP_TITLE, QString("Maximum number of zones configurable for pump control is %1").arg(*limit));
        return;
    }
    MessagePopup::confirm(
        PUMP_TITLE,
        QString("Do you want to %1 the zone as pump control?").arg(pump.enable ? "enable" : "disable"),
        control().host(), [this, pump] { send(irrigation::PUMP_CONTROL, QVariant::fromValue(pump)); });
}

void ZonesPage::rename(int index)
{
    if (const Zone *zone = m_zones.at(index)) {
        Quenlith::Instance().pushContentView<ZoneEditView>(
            ZoneEditView::Data{zone->zoneName, zone->zoneID, zone->zoneDeviceAddress});
    }
}
