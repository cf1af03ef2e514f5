/*
 * Keeps a device's attributes as encoded big-endian bytes and serves them to the app. `handle`
 * strips the manufacturer code and passes a frame to `read`, `write` or a cluster command, and
 * `respond` puts the code back. Changes by `set` and by the app's writes meet in `store`, which
 * reports them, while `define` changes a value silently. An attribute must be defined before
 * `value`, `set` or `report` uses it, since `at` throws for a missing one.
 */
#include "simulator/devices/zigbee/ZigBeeDevice.h"

namespace sim {
namespace {

/// The mode bit of the commands that all clusters share.
constexpr quint8 GENERAL = 0x80;
constexpr quint8 REPORT_MODE = 0x92;

enum GeneralCommand : quint8 {
    Read = 0x00,
    ReadResponse = 0x01,
    Write = 0x02,
    WriteResponse = 0x04,
    Report = 0x0A,
    DefaultResponse = 0x0B,
};

enum Status : quint8 {
    Success = 0x00,
    Malformed = 0x80,
    UnsupportedCommand = 0x81,
    UnsupportedAttribute = 0x86,
    InvalidType = 0x8D,
};

constexpr quint8 IDENTIFY = 0x00;

bool isCounted(DataType type)
{
    return type == DataType::Octets || type == DataType::Text;
}

bool isSigned(DataType type)
{
    // This rests on the numeric order of the types: 0x28 up to, but not including, 0x30.
    return type >= DataType::Int8 && type < DataType::Enum8;
}

// Each run of integer types starts on a multiple of eight, with one byte, and grows by a byte a type.
int lengthOf(DataType type)
{
    // `UInt24` is 0x22, and 34 % 8 + 1 gives 3 bytes. `UtcTime` would give 3 as well but takes 4,
    // hence the exception. Counted types don't belong here, as their length is in the value.
    return type == DataType::UtcTime ? 4 : quint8(type) % 8 + 1;
}

} // namespace

ZigBeeDevice::ZigBeeDevice()
{
    define(HARDWARE_VERSION, 2);
    // It stays empty until the app first reads it; `read` then fills it in.
    define(MODEL, QString());
    define(IDENTIFY_TIME, 0);
    installFirmware(0x1C);
}

void ZigBeeDevice::installFirmware(quint16 version)
{
    define(APPLICATION_VERSION, quint8(version));
    // Version 0x1C becomes 0x001C0000. The application version above keeps only the low byte.
    define(FILE_VERSION, qint64(version) << 16);
}

qint64 ZigBeeDevice::value(const Attribute &attribute) const
{
    const auto bits = qint64(fromBigEndian(m_attributes.at(attribute)));
    const int unused = 64 - 8 * lengthOf(attribute.type);
    // Shifting up and back down copies the sign bit into the unused bytes: an `Int16` of 0xFF38
    // has 48 unused bits and comes out as -200.
    return isSigned(attribute.type) ? bits << unused >> unused : bits;
}

void ZigBeeDevice::set(const Attribute &attribute, qint64 value)
{
    store(attribute, bigEndian(value, lengthOf(attribute.type)));
}

void ZigBeeDevice::set(const Attribute &attribute, const QString &text)
{
    store(attribute, counted(text));
}

void ZigBeeDevice::report(const Attribute &attribute)
{
    // With this bit set, `respond` adds the manufacturer code that the app sent last.
    const quint8 mode = REPORT_MODE | (attribute.manufacturerSpecific ? MANUFACTURER_SPECIFIC : 0);
    respond({mode, attribute.endpoint, attribute.cluster}, Report,
            bigEndian(attribute.id, 2) << quint8(attribute.type) << m_attributes.at(attribute));
}

void ZigBeeDevice::define(const Attribute &attribute, qint64 value)
{
    m_attributes[attribute] = bigEndian(value, lengthOf(attribute.type));
}

void ZigBeeDevice::define(const Attribute &attribute, const QString &text)
{
    m_attributes[attribute] = counted(text);
}

bool ZigBeeDevice::obey(const Frame &)
{
    return false;
}

void ZigBeeDevice::written(const Attribute &) {}

void ZigBeeDevice::changed(const Attribute &) {}

void ZigBeeDevice::respond(const Frame &request, quint8 command, const Bytes &payload)
{
    answer(request, command, request.mode & MANUFACTURER_SPECIFIC ? m_manufacturerCode + payload : payload);
}

void ZigBeeDevice::handle(const Frame &frame)
{
    Frame plain = frame;
    if (frame.mode & MANUFACTURER_SPECIFIC) {
        // A frame too short for its manufacturer code gets no answer at all.
        if (frame.payload.size() < 2)
            return;
        m_manufacturerCode = frame.payload.first(2);
        plain.payload = frame.payload.mid(2);
    }

    if (frame.mode & GENERAL && frame.command == Read) {
        read(plain);
    } else if (frame.mode & GENERAL && frame.command == Write) {
        write(plain);
    } else {
        // Identify comes first, so kinds that override `obey` needn't handle it. Reports caused by
        // the command go out before this response.
        const bool obeyed = identify(plain) || obey(plain);
        respond(frame, DefaultResponse, {frame.command, obeyed ? Success : UnsupportedCommand});
    }
}

const Attribute *ZigBeeDevice::find(const Frame &frame, quint16 id) const
{
    // The type isn't compared, so `write` has to check it. The pointer stays valid when values
    // change, because a map doesn't move its entries.
    for (const auto &[attribute, value] : m_attributes) {
        if (attribute.endpoint == frame.endpoint && attribute.cluster == frame.cluster && attribute.id == id
            && attribute.manufacturerSpecific == bool(frame.mode & MANUFACTURER_SPECIFIC))
            return &attribute;
    }
    return nullptr;
}

void ZigBeeDevice::store(const Attribute &attribute, const Bytes &encoded)
{
    // The new value is in place before the comparison, so `report` and `changed` see it. An equal
    // value ends here, without either.
    if (std::exchange(m_attributes.at(attribute), encoded) == encoded)
        return;
    if (m_reporting)
        report(attribute);
    changed(attribute);
}

// [count, id, id, ...]
void ZigBeeDevice::read(const Frame &frame)
{
    // Two ids need 5 bytes. An empty payload counts as 0 ids but lacks the count byte, so it is
    // malformed too.
    if (frame.payload.size() != 1 + 2 * frame.payload.value(0))
        return respond(frame, DefaultResponse, {Read, Malformed});

    Bytes records;
    for (qsizetype at = 1; at < frame.payload.size(); at += 2) {
        const Bytes id = frame.payload.mid(at, 2);
        const Attribute *attribute = find(frame, quint16(fromBigEndian(id)));
        if (!attribute) {
            // An unknown id gets a status without type or value, and the remaining ids are still
            // answered.
            records << id << UnsupportedAttribute;
            continue;
        }
        if (*attribute == MODEL) {
            define(MODEL, node.model);
            node.modelKnown = true;
        }
        records << id << Success << quint8(attribute->type) << m_attributes.at(*attribute);
    }
    respond(frame, ReadResponse, records);
}

// [count, id, type, value, id, type, value, ...]. It stops at the first record that it cannot take.
void ZigBeeDevice::write(const Frame &frame)
{
    Bytes rest = frame.payload.mid(1);
    for (int left = frame.payload.value(0); left > 0; --left) {
        const Bytes id = rest.mid(0, 2);
        const auto type = DataType(rest.value(2));
        // A counted value includes its length byte, so a text of 3 bytes takes 4.
        const int length = isCounted(type) ? 1 + rest.value(3) : lengthOf(type);
        // Records before the faulty one stay written.
        if (rest.size() < 3 + length)
            return respond(frame, DefaultResponse, {Write, Malformed});

        const Attribute *attribute = find(frame, quint16(fromBigEndian(id)));
        if (!attribute || attribute->type != type)
            return respond(frame, WriteResponse, Bytes{attribute ? InvalidType : UnsupportedAttribute} + id);
        store(*attribute, rest.mid(3, length));
        // Unlike `changed`, this is also called when the app writes the value that was already
        // there.
        written(*attribute);
        rest.remove(0, 3 + length);
    }
    respond(frame, WriteResponse, {Success});
}

bool ZigBeeDevice::identify(const Frame &frame)
{
    if (frame.cluster != IDENTIFY_TIME.cluster || frame.command != IDENTIFY || frame.payload.size() != 2)
        return false;
    // The payload already has the stored form, two bytes. Storing it directly sends no report.
    m_attributes[IDENTIFY_TIME] = frame.payload;
    return true;
}

} // namespace sim
