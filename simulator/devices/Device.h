#pragma once

#include "platform/EventSource.h"
#include "simulator/Bytes.h"

#include <QMap>

namespace sim {

/// One cluster command to a device, or one answer or report from it.
struct Frame
{
    quint8 mode = 0;
    quint8 endpoint = 1;
    quint16 cluster = 0;
    quint8 command = 0;
    Bytes payload;
    bool cached = false; ///< The gateway passes it on as an answer from its own cache.

    bool operator==(const Frame &) const = default;
};

/// What the gateway keeps about a device.
struct Node
{
    static constexpr quint16 ANY_ADDRESS = 0xFFFF;
    static constexpr quint64 ANY_IEEE = ~quint64(0);

    quint16 address = ANY_ADDRESS;
    QString model;
    QString name;
    QString picture;
    QString category;
    QMap<QString, QString> parameters;
    quint64 ieee = ANY_IEEE;
    QString userDescriptor;
    QList<quint16> neighbours;
    bool modelKnown = true; ///< If not, the gateway lists no model until the device has been asked for it.
};

/// A device's place in the ZigBee network, numbered as in a node descriptor.
enum class Role { Coordinator, Router, EndDevice, Outside };

/// A device behind the gateway. A kind of device overrides `handle` and is listed in the catalogue.
class Device : public EventSource
{
public:
    static constexpr Event<Frame> FRAME_SENT{"frameSent"};

    virtual Role role() const { return Role::Outside; }

    void receive(const Frame &frame);

    /// Sends a frame to the app, unless the device is muted.
    void send(const Frame &frame);

    /// A sensor that is never asked tells its state again, changed or not.
    virtual void checkIn();

    /// Takes the state that a scene has stored for one of its endpoints.
    virtual void recallScene(quint8 endpoint, const Bytes &state);
    virtual void leaveScene(quint8 endpoint);

    /// A muted device is out of reach: it neither obeys nor sends, but its frames are still logged.
    void setMuted(bool muted) { m_muted = muted; }
    bool isMuted() const { return m_muted; }

    /// The frames addressed to this device, in order.
    const QList<Frame> &frames() const { return m_frames; }
    void forgetFrames() { m_frames.clear(); }

    Node node;

protected:
    virtual void handle(const Frame &frame) = 0;

    /// Answers on the mode, endpoint and cluster of `request`.
    void answer(const Frame &request, quint8 command, const Bytes &payload);

private:
    QList<Frame> m_frames;
    bool m_muted = false;
};

} // namespace sim
