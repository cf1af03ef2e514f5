/*
 * Joins the channel list with the last input and output states to make the rows. A flip shows the
 * requested state at once and emits a signal for the owner to act on. The next redraw that finds
 * output states drops the pending requests and ends the wait, while giving up drops them and shows
 * the last known states again. Device reports are followed only between entering and leaving, to
 * catch refusals.
 */
#include "ui/devices/templates/io/IOList.h"

#include "shared/controllers/ClusterRouter.h"
#include "shared/devices/Dev_QKIO.h"
#include "shared/processors/Insteon.h"

namespace {

constexpr Milliseconds FIRST_READ_DELAY = 500ms;

QString headingAbove(const IOItem &item)
{
    // Only the row with id 0 carries a heading. Analog inputs continue the digital ids, so they
    // come under the same "Inputs".
    return item.id > 0 ? "" : item.isOutput() ? "Outputs" : "Inputs";
}

} // namespace

IOList::IOList(Tmpl_ComponentTemplate &control, std::function<QList<IOItem>()> channels)
    : ControlPage(control)
    , m_channels(std::move(channels))
    , m_rows{{"key", [](const IOItem &item) { return item.type + QString::number(item.id); }},
             {"heading", headingAbove},
             {"name", &IOItem::name},
             {"output", &IOItem::isOutput},
             {"analog", &IOItem::isAnalog},
             {"is_on", &IOItem::is_on},
             {"stateText", &IOItem::stateText},
             {"known", &IOItem::known},
             {"switching", &IOItem::switching}}
{}

void IOList::entered()
{
    m_firstRead.startOnce(FIRST_READ_DELAY, [this] { control().initializeState(std::nullopt); });
    ClusterRouter::Instance()
        .reportsOf(device().deviceAddress)
        .subscribe(VelluneCommunicationEvent::CLUSTER_DATA_ARRIVED, this, &IOList::onReport);
}

void IOList::left()
{
    // Leaving within the delay cancels the first read. The input and output states stay for the
    // next visit; only the pending requests go.
    m_firstRead.stop();
    m_switching.clear();
    ClusterRouter::Instance().reportsOf(device().deviceAddress).unsubscribeAll(this);
}

void IOList::redraw()
{
    if (const auto inputs = held<QList<bool>>(component().getProcessedValue(Dev_QKIO::INPUT)))
        m_inputs = *inputs;
    if (const auto outputs = held<QList<bool>>(component().getProcessedValue(Dev_QKIO::OUTPUT))) {
        m_outputs = *outputs;
        m_switching.clear();
        endWait();
    }
    fillList();
}

// A refusal decodes to no value, so it brings no redraw.
void IOList::onReport(const ClusterObject &frame)
{
    const auto message = insteon::Message::of(frame);
    if (isWaiting() && message && message->isRefusal())
        failWait("The device refused the command.");
}

void IOList::giveUp()
{
    m_switching.clear();
    fillList();
}

void IOList::fillList()
{
    QList<IOItem> items = m_channels();
    for (IOItem &item : items) {
        const QList<bool> &states = item.isOutput() ? m_outputs : m_inputs;
        item.name = item.loadName(device().deviceAddress);
        // An id past the end of the list is unknown, and value() then gives false instead of
        // reading out of range: with four states, id 4 is not known and not on.
        item.known = item.id < states.size();
        item.switching = item.isOutput() && m_switching.contains(item.id);
        item.is_on = item.switching ? m_switching[item.id] : states.value(item.id);
    }
    if (items != m_rows.rows())
        m_rows.setRows(items);
}

void IOList::tap(int index)
{
    if (const IOItem *item = m_rows.at(index))
        emit tapped(*item);
}

void IOList::flip(int index, bool enable)
{
    const IOItem *item = m_rows.at(index);
    if (!item || !item->isOutput())
        return;
    // The id is copied because fillList() may replace the rows, after which `item` must not be
    // used.
    const int id = item->id;
    m_switching.insert(id, enable);
    fillList();
    // The wait opens before the signal, so an answer that comes while the signal is handled can
    // still end it.
    beginWait();
    emit outputSwitched(id, enable);
}
