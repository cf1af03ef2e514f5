/*
 * Selects the page for a view state and provides the pages with the module's channels. The list
 * shows what channels() returns; tapping a row opens IOConfiguration with the row's state, its
 * number and the device. The settings page asks selectedChannel, which finds the channel from
 * selected_zone and the current view state together.
 */
#include "ui/devices/templates/Tmpl_QKIO.h"

#include "shared/devices/Dev_QKIO.h"
#include "shared/processors/io/QKIO_OutputValueProcessor.h"
#include "ui/Quenlith.h"
#include "ui/devices/custom/IOConfiguration.h"

// The pages get callbacks instead of a finished list, so each call reads the channel counts from
// the module anew.
Tmpl_QKIO::Tmpl_QKIO()
    : m_list(new IOList(*this, [this] { return channels(); }))
    , m_settings(new IOSettingsPage(*this, [this] { return selectedChannel(); }))
    , m_configuration(new ModuleConfigurationPage(*this))
    , m_grid(new RelayGrid(*this))
{
    connect(m_list, &IOList::tapped, this, &Tmpl_QKIO::openSettings);
    // The switch message carries the output's number, since one processor serves all outputs.
    connect(m_list, &IOList::outputSwitched, this, [this](int id, bool enable) {
        Component().updateValue(
            {QVariant::fromValue(RelaySwitch{id, enable})},
            {.value_processor_name = Dev_QKIO::OUTPUT, .auto_request_initial_state = false});
    });
}

QString Tmpl_QKIO::settingsState(const QString &rowState)
{
    return QString("%1_%2").arg(CUSTOM_STATE_2, rowState);
}

ControlPage *Tmpl_QKIO::pageFor(const QString &state) const
{
    if (state == CUSTOM_STATE)
        return m_list;
    if (state == CONFIGURATION_STATE)
        return m_configuration;
    // An empty row state leaves just the common prefix with its underscore, so this matches the
    // settings of every kind of channel.
    if (state.startsWith(settingsState({})))
        return m_settings;
    if (state == CONDITION_STATE || state == EFFECT_STATE || state == SCENE_RESPONDER_STATE)
        return m_grid;
    return nullptr;
}

QList<IOItem> Tmpl_QKIO::channels() const
{
    // A device of another type has no channels, and the list stays empty.
    const auto *module = dynamic_cast<Dev_QKIO *>(&Component().ParentExtendedDevice());
    if (!module)
        return {};

    QList<IOItem> items;
    const int digital = module->getDigitalInputsCount();
    for (int id = 0; id < digital; ++id)
        items.append({id, IOItem::DIGITAL_INPUT_STATE, Dev_QKIO::DIGITAL});
    // Analog inputs continue the numbering of the digital ones, but outputs start at 0 again. With
    // 4 digital and 2 analog inputs, the analog ones are 4 and 5.
    for (int id = digital; id < digital + module->getAnalogInputsCount(); ++id)
        items.append({id, IOItem::INPUT_STATE, Dev_QKIO::ANALOG});
    for (int id = 0; id < module->getOutputsCount(); ++id)
        items.append({id, IOItem::OUTPUT_STATE, Dev_QKIO::OUTPUT});
    return items;
}

IOItem Tmpl_QKIO::selectedChannel() const
{
    for (const IOItem &item : channels()) {
        // An input and an output can share a number, so the view state has to match as well.
        if (item.id == selected_zone && settingsState(item.state) == currentState())
            return item;
    }
    return {};
}

void Tmpl_QKIO::openSettings(const IOItem &item)
{
    Quenlith::Instance().pushContentView<IOConfiguration>(
        IOConfiguration::Data{item.state, item.id, Component().ParentExtendedDevice().shared_from_this()});
}
