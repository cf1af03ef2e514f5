#pragma once

#include "platform/Clock.h"

#include <QStringList>

#include <optional>

namespace sim {

struct Argument
{
    QString type;
    QString base;
    QString text;
};

/// A request as it came off the wire.
struct Request
{
    /// None unless `message` is a well-formed "zbpPacket".
    static std::optional<Request> parse(const QByteArray &message);

    /// The texts of the arguments.
    QStringList values() const;

    QString object;
    QString method;
    std::optional<QList<Argument>> arguments; ///< None without an "Arguments" element.
    std::optional<QString> gatewayId;
    std::optional<QString> id;
    QString envelopeFault; ///< What is wrong with the elements around the arguments, if anything.
    QByteArray text;
    Milliseconds received{0}; ///< When the gateway read it, on the app's clock.
};

} // namespace sim
