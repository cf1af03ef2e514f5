#pragma once

#include "simulator/gateway/Call.h"

namespace sim {

/// The form that one argument must have.
struct Parameter
{
    enum Shape { Text, Number, List };

    const char *type;
    Shape shape = Text;
    quint32 maximum = 0;
    bool hasBase = true;
    bool mayBeUnchosen = false;

    constexpr Parameter withoutBase() const { return {type, shape, maximum, false, mayBeUnchosen}; }
    constexpr Parameter orUnchosen() const { return {type, shape, maximum, hasBase, true}; }
};

constexpr Parameter STRING{.type = "string", .hasBase = false};
constexpr Parameter UCHAR{"uchar", Parameter::Number, 0xFF};
constexpr Parameter USHORT{"ushort", Parameter::Number, 0xFFFF};
constexpr Parameter UINT{"uint", Parameter::Number, 0xFFFFFFFF};
constexpr Parameter FLAG{"uchar", Parameter::Number, 1};
constexpr Parameter BYTES{"QByteArray", Parameter::List, 0xFF};
constexpr Parameter USHORTS{"QVector<ushort>", Parameter::List, 0xFFFF};

using Parameters = QList<Parameter>;

/// A request without values has either no "Arguments" element or an empty one, as its method demands.
enum Valueless { NO_ARGUMENTS, EMPTY_ARGUMENTS };

struct Signature
{
    Signature(std::initializer_list<Parameter> parameters)
        : parameters(parameters)
    {}
    Signature(Parameters parameters)
        : parameters(std::move(parameters))
    {}
    Signature(Valueless form)
        : hasElement(form == EMPTY_ARGUMENTS)
    {}

    Parameters parameters;
    bool hasElement = true;
};

/// One request that the gateway understands.
struct Method
{
    enum Trait {
        Plain,
        BeforeLogin, ///< Answered on a link that isn't authenticated.
        GivesId,     ///< Even a refusal has the new record's id, as 0.
    };

    /// Null when `object` has no such method.
    static const Method *find(const QString &object, const QString &name);

    /// Why the arguments of `request` don't fit; empty when they do.
    QString mismatch(const Request &request) const;

    const char *name;
    Reply (*handler)(Call &);
    Signature signature;
    Trait trait = Plain;
};

// The methods of each gateway object, in the files named after them.
QList<Method> systemMethods();
QList<Method> networkMethods();
QList<Method> nodeMethods();
QList<Method> actionMethods();
QList<Method> areaMethods();
QList<Method> sceneMethods();
QList<Method> holidayMethods();

} // namespace sim
