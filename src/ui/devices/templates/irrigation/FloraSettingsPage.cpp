/*
 * Loads the controller's configuration into the fields and sends each change on its own. Changes
 * all pass through change(), which writes and then asks for a fresh reading, and redraw() hands
 * that reading to the fields. The wait ends once all of them are available.
 */
#include "ui/devices/templates/irrigation/FloraSettingsPage.h"

#include <algorithm>

using namespace irrigation;

namespace {

constexpr auto LOADING = "Loading configuration...";

} // namespace

FloraSettingsPage::FloraSettingsPage(Tmpl_ComponentTemplate &control)
    : IrrigationPage(control)
{
    connect(m_house, &HouseCodeField::saveRequested, this, [this](const QString &letter) {
        beginCommand(LOADING);
        change({.value = letter, .context = WRITE_X10}, CONFIGURATION);
    });
}

DeviceField *FloraSettingsPage::makeFlag(const char *context)
{
    auto *field = new DeviceField(this);
    // The lambda keeps the `context` pointer, not a copy of the text, so it must outlive the page,
    // as a constant does.
    connect(field, &FormField::userEdited, this, [this, field, context] {
        field->awaitAnswer();
        beginWait();
        change({.value = field->isOn(), .context = context}, CONFIGURATION);
    });
    return field;
}

void FloraSettingsPage::entered()
{
    for (DeviceField *field : fields())
        field->clear();
    component().resetResponses();
    beginWait(LOADING);
    component().requestInitialState({.data = {.context = CONFIGURATION}});
}

void FloraSettingsPage::redraw()
{
    // Between a change and the next answer there is no state, and the fields are left as they are.
    const auto current = state();
    if (!current || !current->config)
        return;

    const FloraSettings &config = *current->config;
    m_operation->take(config.operation);
    m_rain->take(config.rain);
    m_valveBx->take(config.valveBx);
    m_meterBx->take(config.meterBx);
    m_meter->take(config.meter);
    // The house code may be missing from a configuration. Its field then stays as it was, and if
    // it has no value yet the wait goes on.
    if (config.house)
        m_house->take(*config.house);
    if (std::ranges::all_of(fields(), &DeviceField::isAvailable))
        endWait();
}

void FloraSettingsPage::giveUp()
{
    for (DeviceField *field : fields())
        field->giveUp();
}

void FloraSettingsPage::resetMeter()
{
    beginCommand(LOADING);
    change({.context = RESET_METER}, METER);
}

void FloraSettingsPage::change(const ControlValue &value, const char *readBack)
{
    // The order matters: the reading must follow the write, and it skips the cache, which could
    // still hold the values from before.
    component().updateValue(value, {.auto_request_initial_state = false});
    component().requestInitialState({.skip_cache = true, .data = {.context = readBack}});
}
