#pragma once

#include "shared/processors/Zcl.h"

// Finds the records of several attributes in one pass. The value bytes of a record are stepped over, as a
// meter's long values often hold what looks like the head of another record.

struct ScannedRecord
{
    quint16 id = 0;
    qint64 value = 0;
};

/// The whole records of those attributes in a read reply or a report, in order.
QList<ScannedRecord> scanRecords(const ClusterObject &frame, const QList<zcl::Attribute> &attributes);

/// The same for records in the form of a read reply, whatever the frame's command.
QList<ScannedRecord> scanRepliedRecords(const ClusterObject &frame, const QList<zcl::Attribute> &attributes);

/// The attribute in each of the four types of that many bytes: plain data, bitmap, unsigned and signed.
QList<zcl::Attribute> inAnyTypeOfLength(quint16 id, int length);
