#include "simulator/gateway/Faults.h"

namespace sim {

void Faults::refuse(const QString &method, Occasions when, int status)
{
    m_planned[method].append({{.kind = Fault::Refuse, .status = status}, when});
}

void Faults::fail(const QString &method, Occasions when, const QString &error)
{
    m_planned[method].append({{.kind = Fault::Fail, .error = error}, when});
}

void Faults::answer(const QString &method, const QStringList &arguments, Occasions when)
{
    m_planned[method].append({{.kind = Fault::Answer, .arguments = arguments}, when});
}

void Faults::drop(const QString &method, Occasions when)
{
    m_planned[method].append({{.kind = Fault::Drop}, when});
}

void Faults::closeLink(const QString &method, Occasions when)
{
    m_planned[method].append({{.kind = Fault::Close}, when});
}

void Faults::delay(const QString &method, Milliseconds delay, Occasions when)
{
    m_planned[method].append({{.kind = Fault::Delay, .delay = delay}, when});
}

void Faults::split(const QString &method, Occasions when)
{
    m_planned[method].append({{.kind = Fault::Split}, when});
}

Fault Faults::take(const QString &method)
{
    const auto plans = m_planned.find(method);
    if (plans == m_planned.end() || plans->isEmpty())
        return {};

    Plan &plan = plans->first();
    if (plan.when.skip > 0) {
        --plan.when.skip;
        return {};
    }
    return --plan.when.times > 0 ? plan.fault : plans->takeFirst().fault;
}

} // namespace sim
