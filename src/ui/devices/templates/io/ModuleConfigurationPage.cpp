/*
 * Loads the module's flags and its house code, and sends each change as soon as it is made. The
 * flags sit in a map under the processor's keys, so one key finds the field, its value in a
 * reading and the context of its write. The wait for the configuration ends only when every field,
 * the house code included, is available.
 */
#include "ui/devices/templates/io/ModuleConfigurationPage.h"

#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_X10ConfigurationValueProcessor.h"

#include <algorithm>

namespace {

using Flags = QKIO_ConfigurationValueProcessor;

constexpr auto HOUSE_PROCESSOR = QKIO_X10ConfigurationValueProcessor::CONFIGURATION_X10;

} // namespace

ModuleConfigurationPage::ModuleConfigurationPage(Tmpl_ComponentTemplate &control)
    : ControlPage(control)
{
    // A flag exists for the page only if its key is listed here. flag() gives null for any other
    // key, and sendFlag() uses its result unchecked.
    for (const char *key : {Flags::ANALOG_INPUTS, Flags::CONTINOUS_AD, Flags::INPUTS_DEBOUNCED,
                            Flags::TIMER_IN_SECONDS, Flags::BROADCAST, Flags::OUTPUT_TIMERS}) {
        auto *field = new DeviceField(this);
        connect(field, &FormField::userEdited, this, [this, key] { sendFlag(key); });
        m_flags.insert(key, field);
    }
    connect(m_house, &HouseCodeField::saveRequested, this, &ModuleConfigurationPage::sendHouse);
}

// The cache may answer within the request, so that comes last.
void ModuleConfigurationPage::entered()
{
    for (DeviceField *field : fields())
        field->clear();
    component().resetResponses();
    beginWait("Loading configuration");
    component().requestInitialState();
}

void ModuleConfigurationPage::redraw()
{
    if (const auto flags = held<ModuleFlags>(component().getProcessedValue(Flags::CONFIGURATION))) {
        for (const auto &[key, field] : m_flags.asKeyValueRange())
            field->take(flags->value(key));
    }
    // The flags and the house code come from different processors, so either may arrive first and
    // is shown without the other.
    if (const QVariant letter = component().getProcessedValue(HOUSE_PROCESSOR); letter.isValid())
        m_house->take(letter);
    if (std::ranges::all_of(fields(), &DeviceField::isAvailable))
        endWait();
}

void ModuleConfigurationPage::giveUp()
{
    for (DeviceField *field : fields())
        field->giveUp();
}

void ModuleConfigurationPage::sendFlag(const QString &key)
{
    // The field is marked and the wait opened before the write, so an answer within the call finds
    // both ready. isOn() is read after awaitAnswer() and relies on it to leave the user's choice
    // in place.
    flag(key)->awaitAnswer();
    beginWait();
    component().updateValue({.value = flag(key)->isOn(), .context = key},
                            {.value_processor_name = Flags::CONFIGURATION});
}

void ModuleConfigurationPage::sendHouse(const QString &letter)
{
    // One command covers both updates below: the one without a value goes first, then the letter.
    beginCommand();
    component().updateValue({}, {.value_processor_name = HOUSE_PROCESSOR});
    component().updateValue({letter}, {.value_processor_name = HOUSE_PROCESSOR});
}
