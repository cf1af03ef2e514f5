#pragma once

#include "platform/Xml.h"

/// Writes packets to the trace, without the secrets in them.
namespace PacketTrace {

void request(const XmlElement &packet);
void reply(const XmlElement &packet);
void signal(const XmlElement &packet);

/// The packet's text, with its values masked if any of them may be a secret.
QString masked(const XmlElement &packet);

} // namespace PacketTrace
