/*
 * Passes incoming frames to the kind's own handle and raises outgoing ones as events.
 */
#include "simulator/devices/Device.h"

namespace sim {

void Device::receive(const Frame &frame)
{
    m_frames.append(frame);
    if (!m_muted)
        handle(frame);
}

void Device::send(const Frame &frame)
{
    if (!m_muted)
        raise(FRAME_SENT, frame);
}

// This and the two scene methods do nothing unless a kind overrides them.
void Device::checkIn() {}

void Device::recallScene(quint8, const Bytes &) {}

void Device::leaveScene(quint8) {}

void Device::answer(const Frame &request, quint8 command, const Bytes &payload)
{
    send({request.mode, request.endpoint, request.cluster, command, payload});
}

} // namespace sim
