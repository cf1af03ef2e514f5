#include "platform/Json.h"

#include <QVariant>

bool isTruthy(const QJsonValue &value)
{
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty() || value.isArray()
           || value.isObject();
}

QString textOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}
