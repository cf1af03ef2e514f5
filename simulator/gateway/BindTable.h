#pragma once

#include <QStringList>

namespace sim {

class Device;
class Gateway;

/// The arguments of the signal "Node_BindTableRsp" for the bindings of `source` from `start` on, in the
/// form that the gateway's firmware uses.
QStringList bindTable(const Gateway &gateway, const Device &source, quint16 start);

} // namespace sim
