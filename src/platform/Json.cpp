#include "platform/Json.h"

bool isTruthy(const QJsonValue &value)
{
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty() || value.isArray()
           || value.isObject();
}
