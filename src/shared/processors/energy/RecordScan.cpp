#include "shared/processors/energy/RecordScan.h"

#include <algorithm>

namespace {

using Head = Bytes (zcl::Attribute::*)() const;

QList<ScannedRecord> scan(const ClusterObject &frame, const QList<zcl::Attribute> &attributes, Head head)
{
    const PayloadReader payload = PayloadReader::of(frame);
    QList<ScannedRecord> records;
    for (qsizetype index = 0; index < payload.size();) {
        const auto found = std::ranges::find_if(attributes, [&](const zcl::Attribute &attribute) {
            return payload.matches(index, (attribute.*head)());
        });
        if (found == attributes.end()) {
            ++index;
            continue;
        }
        index += (*found.*head)().size();
        if (const auto value = zcl::valueAt(payload, index, found->type))
            records.append({found->id, *value});
        index += zcl::attributeLength(found->type);
    }
    return records;
}

} // namespace

QList<ScannedRecord> scanRecords(const ClusterObject &frame, const QList<zcl::Attribute> &attributes)
{
    if (frame.cmdID == zcl::REPORT)
        return scan(frame, attributes, &zcl::Attribute::reportHead);
    return frame.cmdID == zcl::READ_REPLY ? scanRepliedRecords(frame, attributes) : QList<ScannedRecord>();
}

QList<ScannedRecord> scanRepliedRecords(const ClusterObject &frame, const QList<zcl::Attribute> &attributes)
{
    return scan(frame, attributes, &zcl::Attribute::replyHead);
}

QList<zcl::Attribute> inAnyTypeOfLength(quint16 id, int length)
{
    constexpr quint8 DATA8 = 0x08;
    QList<zcl::Attribute> attributes;
    for (const quint8 oneByteType : Bytes{DATA8, zcl::BITMAP8, zcl::UINT8, zcl::INT8})
        attributes.append({id, quint8(oneByteType + length - 1)});
    return attributes;
}
