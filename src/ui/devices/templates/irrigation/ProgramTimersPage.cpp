/*
 * Shows one timer set as editable rows beside the list the controller last reported, so that a
 * difference between the two is an unsaved edit. readTimers() starts a wait, empties the rows and
 * asks for the active set; redraw() takes the answer, fills the rows and ends the wait. save()
 * sends the rows but leaves m_lastTimers alone, so edits count as unsaved until a report matches
 * them. chooseSet() asks about such edits before it changes the set.
 */
#include "ui/devices/templates/irrigation/ProgramTimersPage.h"

#include "platform/Numbers.h"
#include "shared/devices/Dev_Pluvix16.h"
#include "shared/processors/irrigation/IrrigationProcessor.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/devices/templates/irrigation/ZoneNames.h"

#include <algorithm>

namespace {

constexpr int PLUVIX_LIMIT = 217;
constexpr int FLORA_LIMIT = 255;

} // namespace

ProgramTimersPage::ProgramTimersPage(Tmpl_ComponentTemplate &control)
    : IrrigationPage(control)
    , m_rows{{"zone", &Row::zone}, {"zone_name", &Row::zone_name}, {"timerText", &Row::text}}
{}

// Edits outlast a visit to another page.
void ProgramTimersPage::entered()
{
    setCountdownShown(false);
    // Reading again would empty the rows, so while there are edits only the zone names are
    // refreshed.
    if (timersChanged()) {
        const ZoneNames names(device().deviceAddress);
        for (int index = 0; index < m_rows.count(); ++index)
            m_rows.update(index, [&names](Row &row) { row.zone_name = names.of(row.zone); });
    } else {
        readTimers();
    }
}

void ProgramTimersPage::redraw()
{
    const auto current = state();
    // An answer for another set, such as one asked for before the user switched, must not fill
    // these rows.
    if (!current || !current->new_val || current->selected_program != m_activeSet)
        return;
    // Comes before endWait(): during a wait isEditable() is false, so every row is replaced,
    // edited or not.
    fillTimerList(current->timers);
    endWait();
    emit changed();
}

// A set that the page didn't wait for comes from the processor's own polling, and leaves edited rows alone.
void ProgramTimersPage::fillTimerList(const QList<int> &timers)
{
    const ZoneNames names(device().deviceAddress);
    QList<Row> rows;
    for (int zone = 1; zone <= zonesCount(); ++zone) {
        const Row *shown = isEditable() ? m_rows.at(zone - 1) : nullptr;
        // isEditable() implies isLoaded(), so m_lastTimers has an entry for each shown row. If 10
        // was reported last, a row with "12" stays as it is, and one with "10" takes the new
        // value.
        if (shown && shown->text != QString::number(m_lastTimers[zone - 1]))
            rows.append(*shown);
        else if (zone <= timers.size())
            rows.append({zone, names.of(zone), QString::number(timers[zone - 1]), timers[zone - 1]});
        else // Not read yet: no run time to show.
            rows.append({zone, names.of(zone), {}, std::nullopt});
    }
    m_rows.setRows(rows);
    // Set last, because the loop compares with the previous report.
    m_lastTimers = timers;
}

bool ProgramTimersPage::timersChanged() const
{
    return isLoaded() && std::ranges::any_of(m_rows.rows(), [this](const Row &row) {
               // A row without a timer differs from any number, so unreadable text counts as a
               // change.
               return row.timer != m_lastTimers[row.zone - 1];
           });
}

void ProgramTimersPage::chooseSet(int set)
{
    if (timersChanged())
        showSaveBox(set);
    else
        switchTo(set);
}

void ProgramTimersPage::showSaveBox(int set)
{
    const auto yes = [this, set] {
        // Closed first, as save() may open a message of its own.
        MessagePopup::close();
        if (save())
            switchTo(set);
    };
    MessagePopup::show("Unsaved changes",
                       "You have made changes to the program timers, would you like to save those changes?",
                       MessagePopup::YES_NO_CANCEL_TYPE, control().host(),
                       {.onOK = yes, .onNo = [this, set] { switchTo(set); }});
}

void ProgramTimersPage::switchTo(int set)
{
    // The set already shown is read again only if its last read ended without a full list.
    const bool failedToLoad = !isLoaded() && !isWaiting();
    if (std::exchange(m_activeSet, set) != set || failedToLoad)
        readTimers();
}

// The read goes past the component, whose repetitions wouldn't name the set.
void ProgramTimersPage::readTimers()
{
    // The wait has to begin first, so that fillTimerList() drops edited rows too. The empty list
    // then keeps isLoaded() false until the answer comes.
    beginWait(WAITING);
    fillTimerList({});
    emit changed();
    component().resetResponses();
    ValueProcessor *processor = component().processor();
    if (!processor)
        return;
    const ReadRequest request{.context = irrigation::ZONE_TIMERS, .argument = m_activeSet};
    if (const auto read = processor->buildCluster(ClusterActionEnum::READ, {}, request))
        device().sendCluster(*read, Urgency::Own);
}

void ProgramTimersPage::edit(int index, const QString &text)
{
    // Unreadable and negative input both end as no timer. With a limit of 217, "300" stays as the
    // text while the timer becomes 217; the minimum is taken in 64 bits, before the value is
    // narrowed to int.
    const qint64 minutes = wholeInteger(text).value_or(-1);
    m_rows.update(index, [&](Row &row) {
        row.text = text;
        row.timer = minutes < 0 ? std::nullopt : std::optional(int(std::min<qint64>(minutes, limit())));
    });
    if (minutes > limit())
        showLimit();
}

bool ProgramTimersPage::save()
{
    if (!isLoaded())
        return false;
    QList<int> timers;
    for (const Row &row : m_rows.rows()) {
        // The position in the list stands for the zone, so a row can't be left out: one without a
        // timer stops the whole save.
        if (!row.timer) {
            showLimit();
            return false;
        }
        timers.append(*row.timer);
    }
    beginCommand(WAITING);
    emit changed();
    component().updateValue({.value = QVariant::fromValue(timers), .context = irrigation::ZONE_TIMERS});
    return true;
}

int ProgramTimersPage::limit() const
{
    return dynamic_cast<Dev_Pluvix16 *>(&device()) ? PLUVIX_LIMIT : FLORA_LIMIT;
}

void ProgramTimersPage::showLimit() const
{
    MessagePopup::show("Invalid timer value",
                       QString("Please select a valid timer value between 0 and %1").arg(limit()));
}

void ProgramTimersPage::setCountdownShown(bool shown)
{
    // The cast also gives null when there is no processor.
    if (auto *processor = dynamic_cast<IrrigationProcessor *>(component().processor()))
        processor->DispatchEnableTimer = shown;
}
