#pragma once

#include "shared/processors/io/QKIOValueProcessor.h"

#include <QMap>

/// The settings that the module keeps for each input and output, one zone at a time. It takes an
/// `IoSettingChange` and decodes to the zone's `IoSettings`, kept under the zone's number as a prefix.
/// A change to a plain `true` selects the first page of the memory.
class QKIO_IOConfigurationValueProcessor : public QKIOValueProcessor
{
public:
    enum Item {
        GROUP,
        TIMER,
        IGNORE_ON_OFF,
        ACTUATE_OUTPUT,
        OFF_TO_ON_CMD1,
        OFF_TO_ON_CMD2,
        ON_TO_OFF_CMD1,
        ON_TO_OFF_CMD2,
        TRIP_ON_TO_OFF1,
        TRIP_ON_TO_OFF2,
        TRIP_OFF_TO_ON1,
        TRIP_OFF_TO_ON2,
        OUTPUT_TIMER,
    };

    // The contexts of a read, beside the items' numbers.
    static constexpr auto PREP = "prep";
    static constexpr auto SYNC_REQ = "sync_req"; ///< All items of an input.

    static ReadRequest request(const QString &context, int zone);
    static ReadRequest request(Item item, int zone) { return request(QString::number(item), zone); }

    using QKIOValueProcessor::QKIOValueProcessor;

    QVariant processClusterResponse(const ClusterObject &frame) override;
    std::optional<QString> cachePrefixOf(const QVariant &decoded) const override;

    /// An input and an output share their number, so the one's record must not answer for the other.
    bool carriesState(const ClusterObject &) const override { return false; }

protected:
    std::optional<Command> readCommand(const ReadRequest &request) override;
    std::optional<Command> changeCommand(const ControlValue &value) override;

private:
    bool selectZone(int zone);

    int m_activeZone = -1;
    QMap<Item, quint8> m_bytes; ///< Of the active zone, as far as they were read.
};

/// The settings of one input or output, as far as they were read.
struct IoSettings
{
    int cache_prefix = 0; ///< The zone.

    // Two hexadecimal digits each.
    std::optional<QString> group;
    std::optional<QString> timer;
    std::optional<QString> off_to_on_cmd1;
    std::optional<QString> off_to_on_cmd2;
    std::optional<QString> on_to_off_cmd1;
    std::optional<QString> on_to_off_cmd2;

    std::optional<bool> ignore_on_to_off;
    std::optional<bool> actuate_output;

    // Decimal. A threshold is the sum of its two: the second is the high byte times 256.
    std::optional<QString> trip_off_to_on1;
    std::optional<QString> trip_off_to_on2;
    std::optional<QString> trip_on_to_off1;
    std::optional<QString> trip_on_to_off2;
    std::optional<QString> output_timer;

    bool operator==(const IoSettings &) const = default;
};

struct IoSettingChange
{
    QKIO_IOConfigurationValueProcessor::Item item = QKIO_IOConfigurationValueProcessor::GROUP;
    int zone = 0;

    /// A `bool` for the two flags, else a text as in `IoSettings`; an empty one is not written. Both
    /// items of a threshold take the whole threshold.
    QVariant value;

    bool operator==(const IoSettingChange &) const = default;
};
