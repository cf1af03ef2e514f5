#pragma once

#include "platform/Clock.h"

#include <QHash>
#include <QStringList>

#include <limits>

namespace sim {

/// Which of a method's coming requests a fault strikes: by default just the next.
struct Occasions
{
    int skip = 0;
    int times = 1;
};

constexpr Occasions ALWAYS{.times = std::numeric_limits<int>::max()};

struct Fault
{
    enum Kind { None, Refuse, Fail, Answer, Drop, Close, Delay, Split };

    Kind kind = None;
    int status = 0;
    QString error;
    QStringList arguments;
    Milliseconds delay{0};
};

/// The ways in which a gateway can be told to misbehave, method by method. A request is carried out only
/// when it is delayed or split. Faults on one method take their turns in the order given.
class Faults
{
public:
    /// Answers with a status other than 0.
    void refuse(const QString &method, Occasions when = {}, int status = 1);

    /// Answers with an error element.
    void fail(const QString &method, Occasions when = {}, const QString &error = "internal error");

    /// Answers with exactly these arguments, the status included.
    void answer(const QString &method, const QStringList &arguments, Occasions when = {});

    void drop(const QString &method, Occasions when = {});
    void closeLink(const QString &method, Occasions when = {});
    void delay(const QString &method, Milliseconds delay, Occasions when = {});

    /// Sends the reply in two pieces, a few milliseconds apart.
    void split(const QString &method, Occasions when = {});

    void clear() { m_planned.clear(); }

    /// The fault for the request of `method` that has just arrived.
    Fault take(const QString &method);

private:
    struct Plan
    {
        Fault fault;
        Occasions when;
    };

    QHash<QString, QList<Plan>> m_planned;
};

} // namespace sim
