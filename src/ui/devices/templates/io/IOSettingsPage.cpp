/*
 * Shows and edits the name and settings of one channel. The table from settings() ties each field
 * to its number form, its items in the module and its reader, and loading, checking, saving and
 * confirming all walk it. Entering fixes the channel and requests its values; each redraw passes
 * on what has arrived and ends the wait once no setting lacks a value. A save remembers what it
 * wrote, and later redraws compare the readings with that. saveChanges() does not validate, so
 * checkChanges() has to come first.
 */
#include "ui/devices/templates/io/IOSettingsPage.h"

#include "platform/Numbers.h"
#include "shared/extended/ExtendedDevice.h"
#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_IOConfigurationValueProcessor.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/views/SaveChecks.h"

#include <algorithm>

namespace {

using Processor = QKIO_IOConfigurationValueProcessor;
using Text = std::optional<QString> IoSettings::*;
using Reader = std::function<QVariant(const IoSettings &)>;

constexpr auto PROCESSOR_NAME = QKIO_ConfigurationValueProcessor::IO_CONFIGURATION;

struct NumberForm
{
    int base;
    int maximum;
    const char *description;

    // Takes only whole numbers within the range. As a hexadecimal byte, "1F" is 31 and passes,
    // while "100" is 256 and does not.
    bool accepts(const QString &text) const
    {
        const auto number = wholeInteger(text, base);
        return number && *number >= 0 && *number <= maximum;
    }
};

constexpr NumberForm HEX_BYTE{16, 0xFF, "a hexadecimal value between 00 and FF"};
constexpr NumberForm DECIMAL_BYTE{10, 0xFF, "a whole number between 0 and 255"};
constexpr NumberForm THRESHOLD{10, 0xFFFF, "a whole number between 0 and 65535"};

template<typename T>
Reader entry(std::optional<T> IoSettings::*member)
{
    return [member](const IoSettings &loaded) { return variantOf(loaded.*member); };
}

Reader sum(Text low, Text high)
{
    return [low, high](const IoSettings &loaded) -> QVariant {
        // With only one of the two parts in, nothing comes out, so half a threshold is never shown
        // or taken for a confirmation.
        if (!(loaded.*low) || !(loaded.*high))
            return {};
        return QString::number((loaded.*low)->toInt() + (loaded.*high)->toInt());
    };
}

} // namespace

// One line of the settings table. The field belongs to the page and is only pointed to, so copies
// of a Setting share it. Whether `form` is set decides between text and on/off in checking,
// writing and confirming.
struct IOSettingsPage::Setting
{
    const char *title;
    DeviceField *field;
    std::optional<NumberForm> form; ///< None for a switch.
    QList<Processor::Item> items;
    Reader read; ///< Gives no value until all of `items` have arrived.
};

IOSettingsPage::IOSettingsPage(Tmpl_ComponentTemplate &control, std::function<IOItem()> channel)
    : ControlPage(control)
    , m_selectedChannel(std::move(channel))
{}

// Built anew on each call from `m_channel`, so the channel must be set first. Inputs and outputs
// share the timer field but not its form: "10" is ten for an output and sixteen for an input.
QList<IOSettingsPage::Setting> IOSettingsPage::settings() const
{
    using enum Processor::Item;
    using S = IoSettings;
    if (isOutput())
        return {{"Timer", m_timer, DECIMAL_BYTE, {OUTPUT_TIMER}, entry(&S::output_timer)}};

    QList<Setting> settings{
        {"Group", m_group, HEX_BYTE, {GROUP}, entry(&S::group)},
        {"Timer", m_timer, HEX_BYTE, {TIMER}, entry(&S::timer)},
        {"Ignore on to off", m_ignoreOnToOff, {}, {IGNORE_ON_OFF}, entry(&S::ignore_on_to_off)},
        {"Actuate output", m_actuateOutput, {}, {ACTUATE_OUTPUT}, entry(&S::actuate_output)},
        {"Off to on, command 1", m_offToOnCmd1, HEX_BYTE, {OFF_TO_ON_CMD1}, entry(&S::off_to_on_cmd1)},
        {"Off to on, command 2", m_offToOnCmd2, HEX_BYTE, {OFF_TO_ON_CMD2}, entry(&S::off_to_on_cmd2)},
        {"On to off, command 1", m_onToOffCmd1, HEX_BYTE, {ON_TO_OFF_CMD1}, entry(&S::on_to_off_cmd1)},
        {"On to off, command 2", m_onToOffCmd2, HEX_BYTE, {ON_TO_OFF_CMD2}, entry(&S::on_to_off_cmd2)},
    };
    // Digital inputs have no thresholds. Each threshold spans two items, and a save writes both.
    if (isAnalog()) {
        const QList offToOn{TRIP_OFF_TO_ON1, TRIP_OFF_TO_ON2};
        const QList onToOff{TRIP_ON_TO_OFF1, TRIP_ON_TO_OFF2};
        settings.append({"Off to on, threshold", m_offToOnTrip, THRESHOLD, offToOn,
                         sum(&S::trip_off_to_on1, &S::trip_off_to_on2)});
        settings.append({"On to off, threshold", m_onToOffTrip, THRESHOLD, onToOff,
                         sum(&S::trip_on_to_off1, &S::trip_on_to_off2)});
    }
    return settings;
}

void IOSettingsPage::entered()
{
    // The channel comes first: the stored name, the settings table and the kind of request below
    // all depend on it.
    m_channel = m_selectedChannel();
    m_name->reset(m_channel.loadName(device().deviceAddress));
    for (const Setting &setting : settings())
        setting.field->clear();
    // Channels share the fields that key this hash. An entry left from the previous channel could
    // match a reading of the new one and raise a false `WRITTEN`.
    m_unconfirmed.clear();
    emit channelChanged();
    component().resetResponses();
    reread();
}

void IOSettingsPage::reread()
{
    // The fields are not cleared here, which is what lets edits outlast a second read. Only
    // entered() clears them.
    const int zone = m_channel.id;
    beginWait("Loading configuration");
    component().requestInitialState({.data = Processor::request(Processor::PREP, zone)});
    component().requestInitialState({.data = isOutput() ? Processor::request(Processor::OUTPUT_TIMER, zone)
                                                        : Processor::request(Processor::SYNC_REQ, zone)});
}

void IOSettingsPage::redraw()
{
    // Looked up by channel id, so values that arrive for another channel don't reach these fields.
    const auto loaded =
        held<IoSettings>(component().getProcessedValue(PROCESSOR_NAME, QString::number(m_channel.id)));
    if (!loaded)
        return;

    // Values are passed on as they come, but the wait lasts until the table is full: one value for
    // an output, eight for a digital input, ten for an analog one.
    bool complete = true;
    for (const Setting &setting : settings()) {
        if (const QVariant value = setting.read(*loaded); value.isValid()) {
            confirm(setting, value);
            setting.field->take(value);
        } else {
            complete = false;
        }
    }
    if (complete)
        endWait();
}

bool IOSettingsPage::changesMade() const
{
    return std::ranges::any_of(settings(), [](const Setting &setting) { return setting.field->isEdited(); });
}

// Only what was edited is written: some channels share bytes of the module's memory.
QList<IOSettingsPage::Setting> IOSettingsPage::editedSettings() const
{
    QList<Setting> edited = settings();
    edited.removeIf([](const Setting &setting) { return !setting.field->isEdited(); });
    return edited;
}

// Stops at the first field that is not valid, so the user sees one message at a time. If only the
// name has changed the result is 0, not none, and the link is not checked.
std::optional<int> IOSettingsPage::checkChanges() const
{
    const QList<Setting> edited = editedSettings();
    for (const Setting &setting : edited) {
        if (setting.form && !setting.form->accepts(setting.field->text())) {
            MessagePopup::show("Invalid value",
                               QString("%1: please enter %2.").arg(setting.title, setting.form->description));
            return std::nullopt;
        }
    }
    // The name is kept here, but the settings would be lost without a link.
    if (!edited.isEmpty() && !SaveChecks::isConnected())
        return std::nullopt;
    return int(edited.size());
}

void IOSettingsPage::saveChanges()
{
    if (m_name->isEdited())
        m_channel.saveName(device().deviceAddress, m_name->text());
    // Forgets writes of an earlier save that were never read back, so that they can't raise
    // `WRITTEN` for this one.
    m_unconfirmed.clear();
    for (const Setting &setting : editedSettings())
        write(setting);
}

// Each write reads itself back.
void IOSettingsPage::write(const Setting &setting)
{
    const QVariant value = setting.form ? QVariant(setting.field->text()) : QVariant(setting.field->isOn());
    // Noted before the writes go out, so that a reading which arrives during updateValue() finds
    // its entry.
    m_unconfirmed.insert(setting.field, value);
    // Each item gets the whole value, not its share. A threshold of "300" goes out twice as "300",
    // told apart only by `item`.
    for (const Processor::Item item : setting.items) {
        component().updateValue(
            {QVariant::fromValue(IoSettingChange{item, m_channel.id, value})},
            {.value_processor_name = PROCESSOR_NAME, .auto_request_initial_state = false});
    }
}

// The module writes a number as it takes it ("2a" reads back as "2A"), and a threshold only once both of its
// bytes are back.
void IOSettingsPage::confirm(const Setting &setting, const QVariant &value)
{
    // Without an entry the reading answers no save, as when the page first loads.
    const auto written = m_unconfirmed.constFind(setting.field);
    if (written == m_unconfirmed.cend())
        return;
    const bool same = setting.form ? wholeInteger(value.toString(), setting.form->base)
                                         == wholeInteger(written->toString(), setting.form->base)
                                   : value.toBool() == written->toBool();
    // A reading that differs may still be the old value, so the entry stays for a later redraw to
    // match.
    if (!same)
        return;
    // Erased before the event is raised, so each written setting is reported once and a listener
    // that starts another save can't disturb `written`.
    m_unconfirmed.erase(written);
    component().raise(WRITTEN, true);
}
