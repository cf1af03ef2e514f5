/*
 * Collects the identity of an EV charger from several partial replies. The numbers go to the
 * persistent store and the texts stay in this object, but each decoded frame gives all that is
 * known so far. When the stored numbers are still fresh, a read of them is answered from the store
 * and nothing is sent. `ITEMS` ties each shown name to its part and attribute, and drives reading,
 * decoding and the freshness check alike.
 */
#include "shared/processors/energy/EVInfoValueProcessor.h"

#include "shared/controllers/PersistenceController.h"
#include "shared/processors/Zcl.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::chrono::seconds LIFETIME = std::chrono::days(30);

/// The part that holds the numbers, which are stored. The others hold texts, which are not.
constexpr int NUMBERS = 1;

struct Item
{
    int part;
    const char *name;
    zcl::Attribute attribute;

    QVariant findIn(const PayloadReader &payload) const
    {
        // Numbers have a fixed size. A text starts with a length byte, so it needs the loop below,
        // where the last readable record wins.
        if (attribute.type != zcl::STRING)
            return variantOf(zcl::findReplied(payload, attribute));
        QVariant text;
        for (const qsizetype index : payload.indexesAfter(attribute.replyHead())) {
            if (const auto length = payload.byte(index))
                text = payload.textAt(index + 1, *length);
        }
        return text;
    }
};

constexpr auto ITEMS = std::to_array<Item>({
    {NUMBERS, "Charger ID", {0x000B, zcl::UINT32}},
    {NUMBERS, "Firmware version", {0x000C, zcl::UINT32}},
    {NUMBERS, "Hardware version", {0x000D, zcl::UINT32}},
    {2, "Serial", {0x000E, zcl::STRING}},
    {2, "Model", {0x000F, zcl::STRING}},
    {3, "Manufacturer", {0x0010, zcl::STRING}},
    {3, "Location", {0x0011, zcl::STRING}},
});

} // namespace

// A missing or unreadable part becomes 0, which no item has, so `readCommand` then sends nothing
// until a read names another part.
EVInfoValueProcessor::EVInfoValueProcessor(ProcessorModel model, ProcessorHost &component)
    : ValueProcessor(std::move(model), component)
    , m_part(HelperData().attribute("part").toInt())
{}

std::optional<Command> EVInfoValueProcessor::readCommand(const ReadRequest &request)
{
    if (request.context == PART)
        m_part = request.argument.toInt();
    if (m_part == NUMBERS && numbersAreFresh()) {
        // This reply has no payload, so `processClusterResponse` finds no number in it and loads
        // each one from the store.
        ParentComponent().decodeLocally(addressed({.id = zcl::READ_REPLY}));
        return std::nullopt;
    }

    QList<quint16> ids;
    for (const Item &item : ITEMS) {
        if (item.part == m_part)
            ids.append(item.attribute.id);
    }
    return ids.isEmpty() ? std::nullopt : std::optional(zcl::read(ids).manufacturerSpecific());
}

QVariant EVInfoValueProcessor::processClusterResponse(const ClusterObject &frame)
{
    auto &store = PersistenceController::Instance();
    const PayloadReader payload = PayloadReader::of(frame);
    QVariantMap identity;
    for (const Item &item : ITEMS) {
        const QVariant found = item.findIn(payload);
        if (found.isValid() && item.part == NUMBERS)
            store.save(keyOf(item.name), found, LIFETIME);
        else if (found.isValid())
            m_texts.insert(item.name, found);

        if (item.part != NUMBERS)
            continue;
        // A number in this frame goes before the stored one. If neither exists, the name is left
        // out of the map.
        if (const QVariant number = found.isValid() ? found : store.load(keyOf(item.name)); number.isValid())
            identity.insert(item.name, number.toLongLong());
    }
    // Texts from earlier frames are merged in, so a reply to part 3 still shows the serial and
    // model of part 2.
    identity.insert(m_texts);
    return identity;
}

bool EVInfoValueProcessor::carriesState(const ClusterObject &frame) const
{
    const PayloadReader payload = PayloadReader::of(frame);
    return std::ranges::any_of(
        ITEMS, [&](const Item &item) { return item.part == m_part && item.findIn(payload).isValid(); });
}

// The device address keeps chargers apart in the shared store: the firmware version of device 4660
// is kept under "Firmware version4660".
QString EVInfoValueProcessor::keyOf(const char *name) const
{
    return name + QString::number(ParentComponent().deviceFacts().deviceAddress);
}

bool EVInfoValueProcessor::numbersAreFresh() const
{
    // One outdated number is enough to have all three read again, as they share a part.
    return std::ranges::none_of(ITEMS, [this](const Item &item) {
        return item.part == NUMBERS && PersistenceController::Instance().isOldObject(keyOf(item.name));
    });
}
