#include "shared/processors/io/QKIO_IOConfigurationValueProcessor.h"

#include "platform/Numbers.h"
#include "shared/processors/Insteon.h"

#include <algorithm>

namespace {

using Item = QKIO_IOConfigurationValueProcessor::Item;
using enum QKIO_IOConfigurationValueProcessor::Item;

constexpr quint8 PREPARE_MODULE = 0x40;
constexpr int ZONE_COUNT = 8; ///< A flag byte has a bit for each.

enum class Form { Hexadecimal, Decimal, LowByte, HighByte, Flag };

struct Place
{
    Item item;
    quint8 first; ///< The address for zone 0.
    quint8 stride;
    Form form;
    std::optional<QString> IoSettings::*text = nullptr;
    std::optional<bool> IoSettings::*flag = nullptr;

    quint8 address(int zone) const { return quint8(first + stride * zone); }
};

/// In the order in which an input is read.
constexpr Place PLACES[]{
    {GROUP, 0x40, 1, Form::Hexadecimal, &IoSettings::group},
    {TIMER, 0x58, 1, Form::Hexadecimal, &IoSettings::timer},
    {IGNORE_ON_OFF, 0x1D, 0, Form::Flag, nullptr, &IoSettings::ignore_on_to_off},
    {ACTUATE_OUTPUT, 0x1A, 0, Form::Flag, nullptr, &IoSettings::actuate_output},
    {OFF_TO_ON_CMD1, 0x20, 4, Form::Hexadecimal, &IoSettings::off_to_on_cmd1},
    {OFF_TO_ON_CMD2, 0x21, 4, Form::Hexadecimal, &IoSettings::off_to_on_cmd2},
    {ON_TO_OFF_CMD1, 0x22, 4, Form::Hexadecimal, &IoSettings::on_to_off_cmd1},
    {ON_TO_OFF_CMD2, 0x23, 4, Form::Hexadecimal, &IoSettings::on_to_off_cmd2},
    {TRIP_OFF_TO_ON1, 0x12, 4, Form::LowByte, &IoSettings::trip_off_to_on1},
    {TRIP_OFF_TO_ON2, 0x13, 4, Form::HighByte, &IoSettings::trip_off_to_on2},
    {TRIP_ON_TO_OFF1, 0x14, 4, Form::LowByte, &IoSettings::trip_on_to_off1},
    {TRIP_ON_TO_OFF2, 0x15, 4, Form::HighByte, &IoSettings::trip_on_to_off2},
    {OUTPUT_TIMER, 0x00, 1, Form::Decimal, &IoSettings::output_timer},
};

QString textOf(quint8 byte, Form form)
{
    if (form == Form::Hexadecimal)
        return QString::number(byte, 16).rightJustified(2, u'0').toUpper();
    return QString::number(form == Form::HighByte ? byte << 8 : byte);
}

quint8 byteOf(const QString &text, Form form)
{
    const auto number = double(leadingInteger(text, form == Form::Hexadecimal ? 16 : 10).value_or(0));
    if (form == Form::LowByte || form == Form::HighByte)
        return quint8(toUInt16(number) >> (form == Form::HighByte ? 8 : 0));
    return toByte(number);
}

IoSettings settingsOf(const QMap<Item, quint8> &bytes, int zone)
{
    IoSettings settings{.cache_prefix = zone};
    for (const Place &place : PLACES) {
        if (!bytes.contains(place.item))
            continue;
        if (place.form == Form::Flag)
            settings.*place.flag = bytes[place.item] >> zone & 1;
        else
            settings.*place.text = textOf(bytes[place.item], place.form);
    }
    return settings;
}

} // namespace

ReadRequest QKIO_IOConfigurationValueProcessor::request(const QString &context, int zone)
{
    return {.context = context, .argument = zone, .cache_prefix = QString::number(zone)};
}

std::optional<Command> QKIO_IOConfigurationValueProcessor::readCommand(const ReadRequest &request)
{
    if (!selectZone(held<int>(request.argument).value_or(m_activeZone)))
        return std::nullopt;
    if (request.context == PREP)
        return insteon::standard(PREPARE_MODULE, 0);

    // Only the first peek can go out now; the others follow one by one.
    std::optional<Command> first;
    for (const Place &place : PLACES) {
        const bool wanted = request.context == SYNC_REQ ? place.item != OUTPUT_TIMER
                                                        : request.context == QString::number(place.item);
        if (const auto command = wanted ? peek(place.address(m_activeZone)) : std::nullopt)
            first = command;
    }
    return first;
}

std::optional<Command> QKIO_IOConfigurationValueProcessor::changeCommand(const ControlValue &value)
{
    const auto change = held<IoSettingChange>(value.value);
    if (!change)
        return value.value == true ? std::optional(ModuleMemory::selectFirstPage()) : std::nullopt;

    const QString text = change->value.toString().trimmed();
    const auto place = std::ranges::find(PLACES, change->item, &Place::item);
    if (place == std::end(PLACES) || text.isEmpty() || !selectZone(change->zone))
        return std::nullopt;

    const quint8 address = place->address(m_activeZone);
    if (place->form == Form::Flag)
        return poke({address, quint8(change->value.toBool() ? 0xFF : 0)}, quint8(1 << m_activeZone));
    return poke({address, byteOf(text, place->form)});
}

QVariant QKIO_IOConfigurationValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    const auto cell = peeked(frame);
    if (!cell || m_activeZone < 0)
        return {};

    // Some zones keep two items in one byte, and a byte asked for an earlier zone may be none of them.
    bool taken = false;
    for (const Place &place : PLACES) {
        if (place.address(m_activeZone) == cell->address) {
            m_bytes.insert(place.item, cell->value);
            taken = true;
        }
    }
    return taken ? QVariant::fromValue(settingsOf(m_bytes, m_activeZone)) : QVariant();
}

std::optional<QString> QKIO_IOConfigurationValueProcessor::cachePrefixOf(const QVariant &decoded) const
{
    return QString::number(decoded.value<IoSettings>().cache_prefix);
}

bool QKIO_IOConfigurationValueProcessor::selectZone(int zone)
{
    if (zone < 0 || zone >= ZONE_COUNT)
        return false;
    if (std::exchange(m_activeZone, zone) != zone)
        m_bytes.clear();
    return true;
}
