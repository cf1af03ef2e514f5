/*
 * Edits the state of each channel in a condition, an effect or a scene member. A redraw reads the
 * record and rebuilds the tiles only if it differs from `m_recorded`, which entering resets so
 * that the first redraw always builds. A tap changes one entry of `m_states`, stores the whole
 * list and reads the record back. `m_states` and `m_tiles` go by the same index, and a tile's id
 * is that index plus one.
 */
#include "ui/devices/templates/io/RelayGrid.h"

#include "shared/devices/Dev_QKIO.h"
#include "shared/processors/io/QKIOValueProcessor.h"

#include <utility>

namespace {

using Control = Tmpl_ComponentTemplate;
using enum ChannelState;

QString tileStateOf(ChannelState state)
{
    return state == On ? "on" : state == Off ? "off" : "noaction";
}

// The inverse of tileStateOf(). Any text other than "on" and "off" counts as no action.
ChannelState channelStateOf(const QString &tileState)
{
    return tileState == tileStateOf(On) ? On : tileState == tileStateOf(Off) ? Off : NoAction;
}

} // namespace

QVariantList RelayGrid::tiles() const
{
    QVariantList tiles;
    for (OutputEffectControl *tile : m_tiles)
        tiles.append(QVariant::fromValue(tile));
    return tiles;
}

QString RelayGrid::hint() const
{
    if (isIn(Control::CONDITION_STATE))
        return "Tap a tile to require it on or off, or to leave it out.";
    if (isIn(Control::EFFECT_STATE))
        return "Tap a relay to switch it on or off. If you set more than one, the others are switched off.";
    return "Tap a relay to switch it on or off.";
}

RelayGrid::Record RelayGrid::readRecord() const
{
    if (isIn(Control::CONDITION_STATE)) {
        const auto states = component().getStatesFromCondition();
        // Inputs are tried first, so if both processors are active the inputs are shown. If
        // neither is, the empty record leads to no titles and so no tiles.
        for (const char *processor : {Dev_QKIO::INPUT, Dev_QKIO::OUTPUT}) {
            if (const RecordState state = states.value(processor); state.active)
                return {processor, state.context, state.value.value<ChannelStates>()};
        }
        return {};
    }

    const auto states = isIn(Control::EFFECT_STATE) ? component().getStatesFromEffect()
                                                    : component().getStatesFromSceneResponder();
    return {Dev_QKIO::OUTPUT,
            {},
            held<ChannelStates>(states.value(Dev_QKIO::OUTPUT).value).value_or(ChannelStates())};
}

QStringList RelayGrid::titles() const
{
    // Only a Dev_QKIO can tell its channel counts. `m_recorded` is read unchecked, so redraw()
    // must have set it before the tiles are built.
    const auto *module = dynamic_cast<Dev_QKIO *>(&device());
    if (!module || m_recorded->processor.isEmpty())
        return {};

    QStringList titles;
    // Numbers go by the length of the whole list, so the second kind continues the first: four
    // digital and two analog inputs end in "A Input 5" and "A Input 6".
    const auto add = [&titles](const char *prefix, int count) {
        for (; count > 0; --count)
            titles.append(prefix + QString::number(titles.size() + 1));
    };
    if (m_recorded->context == QKIOValueProcessor::INPUT_CONTEXT) {
        add("D Input ", module->getDigitalInputsCount());
        add("A Input ", module->getAnalogInputsCount());
    } else {
        add(isIn(Control::CONDITION_STATE) ? "Output " : "R", module->getOutputsCount());
    }
    return titles;
}

void RelayGrid::redraw()
{
    const Record record = readRecord();
    if (record == m_recorded)
        return;
    m_recorded = record;
    m_states = record.states;
    buildTiles();
}

void RelayGrid::buildTiles()
{
    const QList<OutputEffectControl *> oldTiles = std::exchange(m_tiles, {});
    const bool responder = isIn(Control::SCENE_RESPONDER_STATE);
    for (const QString &title : titles()) {
        auto *tile = new OutputEffectControl(this);
        tile->setTitle(title);
        if (responder)
            tile->isCondition();
        tile->subscribe(OutputEffectControl::COLLECTION_CHANGE, this, &RelayGrid::onChangeOutputControl);
        m_tiles.append(tile);
    }
    // A record may hold fewer states than there are channels: two states for eight relays get six
    // more, Off for a scene member and NoAction elsewhere. Surplus states are not cut; they have
    // no tile but are stored again with the next tap.
    while (m_states.size() < m_tiles.size())
        m_states.append(responder ? Off : NoAction);
    // The new tiles get their states before the signal makes the view fetch them.
    showStates();
    emit tilesChanged();

    // Their items have been dropped just now, and must go first.
    for (OutputEffectControl *old : oldTiles)
        old->deleteLater();
}

void RelayGrid::showStates()
{
    for (int index = 0; index < m_tiles.size(); ++index)
        m_tiles[index]->setData({tileStateOf(m_states[index]), index + 1, m_recorded->context});
}

void RelayGrid::onChangeOutputControl(const OutputEffectControl::Data &tile)
{
    ChannelState &tapped = m_states[tile.id - 1];
    tapped = channelStateOf(tile.state);
    // An effect has no form for "nothing": it would switch the first relay off.
    if (isIn(Control::EFFECT_STATE) && m_states.count(NoAction) == m_states.size())
        tapped = On;

    const ControlValue value{.value = QVariant::fromValue(m_states), .context = m_recorded->context};
    if (isIn(Control::SCENE_RESPONDER_STATE))
        component().setSceneData(value, m_recorded->processor);
    else
        component().setData(value, m_recorded->processor);
    // The stored record may say less than `m_states`. Taking it as the known one, without touching
    // `m_states`, keeps a later redraw from rebuilding the tiles from the reduced version.
    m_recorded = readRecord();
    showStates();
    control().update();
}
