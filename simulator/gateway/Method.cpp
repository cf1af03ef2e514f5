#include "simulator/gateway/Method.h"

#include "simulator/gateway/Home.h"
#include "simulator/gateway/Request.h"

#include <QHash>

#include <algorithm>

namespace sim {
namespace {

bool isNumberOf(const Parameter &parameter, const QString &text)
{
    bool fits = false;
    const quint32 value = text.toUInt(&fits);
    return fits && std::ranges::all_of(text, [](QChar character) { return character.isDigit(); })
           && (value <= parameter.maximum || (parameter.mayBeUnchosen && value == NOT_CHOSEN));
}

bool isListOf(const Parameter &parameter, const QString &text)
{
    if (!text.startsWith('[') || !text.endsWith(']'))
        return false;
    return text == "[]" || std::ranges::all_of(text.mid(1).chopped(1).split(','), [&](const QString &item) {
               return isNumberOf(parameter, item);
           });
}

QString mismatchOf(const Parameter &parameter, const Argument &argument)
{
    if (argument.type != parameter.type)
        return QString("has the type \"%1\", not \"%2\"").arg(argument.type, parameter.type);
    if (argument.base != (parameter.hasBase ? "10" : ""))
        return parameter.hasBase ? "needs base 10" : "takes no base";
    if ((parameter.shape == Parameter::Number && !isNumberOf(parameter, argument.text))
        || (parameter.shape == Parameter::List && !isListOf(parameter, argument.text)))
        return QString("cannot be \"%1\"").arg(argument.text);
    return {};
}

} // namespace

const Method *Method::find(const QString &object, const QString &name)
{
    static const QHash<QString, QList<Method>> objects{
        {"ZBP_System", systemMethods()},    {"ZBP_Network", networkMethods()}, {"ZBP_Node", nodeMethods()},
        {"ZBP_Actions", actionMethods()},   {"ZBP_Areas", areaMethods()},      {"ZBP_Scenes", sceneMethods()},
        {"ZBP_Holidays", holidayMethods()},
    };
    const auto methods = objects.find(object);
    if (methods == objects.end())
        return nullptr;
    const auto found = std::ranges::find_if(
        *methods, [&](const Method &method) { return name == QLatin1String(method.name); });
    return found == methods->end() ? nullptr : &*found;
}

QString Method::mismatch(const Request &request) const
{
    if (request.arguments.has_value() != signature.hasElement)
        return signature.hasElement ? "needs an Arguments element" : "takes no Arguments element";

    const QList<Argument> arguments = request.arguments.value_or(QList<Argument>());
    if (arguments.size() != signature.parameters.size())
        return QString("takes %1 arguments, not %2").arg(signature.parameters.size()).arg(arguments.size());

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (const QString fault = mismatchOf(signature.parameters[i], arguments[i]); !fault.isEmpty())
            return QString("argument %1 %2").arg(i).arg(fault);
    }
    return {};
}

} // namespace sim
