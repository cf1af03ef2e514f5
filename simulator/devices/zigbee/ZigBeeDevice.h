#pragma once

#include "simulator/devices/Device.h"
#include "simulator/devices/zigbee/Attribute.h"

#include <map>

namespace sim {

/// A device whose state is a set of attributes. It answers reads and writes of them, reports their changes
/// and knows its model and versions. A kind defines its attributes and overrides `obey`.
class ZigBeeDevice : public Device
{
public:
    static constexpr Attribute APPLICATION_VERSION{0x0000, 0x0001, DataType::UInt8};
    static constexpr Attribute HARDWARE_VERSION{0x0000, 0x0003, DataType::UInt8};
    static constexpr Attribute MODEL{0x0000, 0x0005, DataType::Text};
    static constexpr Attribute IDENTIFY_TIME{0x0003, 0x0000, DataType::UInt16};
    static constexpr Attribute FILE_VERSION{0x0019, 0x0002, DataType::UInt32};

    ZigBeeDevice();

    Role role() const override { return Role::Router; }

    qint64 value(const Attribute &attribute) const;

    /// Changes an attribute, as the device itself would, and reports it if it differs.
    void set(const Attribute &attribute, qint64 value);
    void set(const Attribute &attribute, const QString &text);

    void report(const Attribute &attribute);

    /// Makes it the application version and the upper half of the file version.
    void installFirmware(quint16 version);

    /// A device that doesn't report changes still answers reads.
    void setReporting(bool reporting) { m_reporting = reporting; }

protected:
    /// The mode bit of a frame whose payload starts with the manufacturer code.
    static constexpr quint8 MANUFACTURER_SPECIFIC = 0x40;

    void define(const Attribute &attribute, qint64 value);
    void define(const Attribute &attribute, const QString &text);

    /// Carries out a cluster's own command, whose payload comes without the manufacturer code. The app
    /// gets a default response: success when this returns true, else "unsupported".
    virtual bool obey(const Frame &frame);

    /// The app has written `attribute`.
    virtual void written(const Attribute &attribute);

    /// `attribute` has another value than before, whoever set it.
    virtual void changed(const Attribute &attribute);

    /// Like `answer`, with the manufacturer code in front where the request had it.
    void respond(const Frame &request, quint8 command, const Bytes &payload);

    void handle(const Frame &frame) override;

private:
    const Attribute *find(const Frame &frame, quint16 id) const;
    void store(const Attribute &attribute, const Bytes &encoded);
    void read(const Frame &frame);
    void write(const Frame &frame);
    bool identify(const Frame &frame);

    std::map<Attribute, Bytes> m_attributes;
    Bytes m_manufacturerCode{0, 0}; ///< As the app sent it last.
    bool m_reporting = true;
};

} // namespace sim
