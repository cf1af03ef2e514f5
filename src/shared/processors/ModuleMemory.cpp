#include "shared/processors/ModuleMemory.h"

#include "shared/processors/Insteon.h"
#include "shared/processors/ProcessorHost.h"

#include <QScopedValueRollback>

#include <utility>

namespace {

constexpr quint8 SET_PAGE = 0x28;
constexpr quint8 POKE = 0x29;
constexpr quint8 PEEK = 0x2B;

constexpr int HOUSE_COUNT = 16;
/// How often a frame still queued is looked for in the link's queue.
constexpr Milliseconds DEPARTURE_CHECK = 50ms;

} // namespace

ModuleMemory &ModuleMemory::of(ProcessorHost &component)
{
    std::shared_ptr<ModuleMemory> &memory = component.sharedData().memory;
    if (!memory)
        memory = std::make_shared<ModuleMemory>();
    return *memory;
}

Command ModuleMemory::selectFirstPage()
{
    return insteon::standard(SET_PAGE, 0);
}

std::optional<ModuleMemory::Cell> ModuleMemory::cellOf(const ClusterObject &frame)
{
    if (frame.deviceAddress != UNSET || frame.cmdID != PEEK || frame.payload.size() != 2)
        return std::nullopt;
    return Cell{frame.payload[0], frame.payload[1]};
}

std::optional<Command> ModuleMemory::read(Asker asker, quint8 address)
{
    return write(asker, {.address = address}, 0);
}

// A read is the app's own, and each of its frames waits behind the user's commands like the first, which
// its caller sends as a read: a retry that overtook that first one would be queued beside it.
std::optional<Command> ModuleMemory::write(Asker asker, Cell cell, quint8 mask)
{
    m_accesses.push_back({asker, cell, mask, mask ? Urgency::Asked : Urgency::Own});
    if (m_accesses.size() > 1)
        return std::nullopt;
    return ask();
}

void ModuleMemory::hear(const ClusterObject &frame)
{
    const auto message = insteon::Message::of(frame);
    if (!message || message->isRefusal() || message->reportedStatus())
        return;

    if (m_awaiting == Awaiting::PageReply && message->cmd1 == SET_PAGE) {
        m_replyOverdue = false;
        send(ask());
    } else if (m_awaiting == Awaiting::PeekReply && message->cmd1 == PEEK) {
        // The next peek waits until this frame has passed all processors, or it would answer that too.
        m_awaiting = Awaiting::Nothing;
        m_failures = 0;
        m_timer.startOnce(0ms, [this, value = message->cmd2] { proceed(value); });
    }
}

bool ModuleMemory::holdsBack(const ClusterObject &frame)
{
    if (m_sending || m_accesses.empty() || m_accesses.front().mask == 0)
        return false;
    const Command peek = insteon::standard(PEEK, m_accesses.front().cell.address);
    if (frame.cmdID == peek.id && frame.payload == peek.payload)
        return false;
    m_held.push_back(frame);
    return true;
}

// An overdue reply may still come. Replies keep their order, so none follows that to a later command.
Command ModuleMemory::ask()
{
    m_awaiting = m_replyOverdue ? Awaiting::PageReply : Awaiting::PeekReply;
    const Command command =
        m_replyOverdue ? selectFirstPage() : insteon::standard(PEEK, m_accesses.front().cell.address);
    const auto [component, cluster] = m_accesses.front().asker;
    // Once the caller has sent it.
    m_timer.startOnce(
        0ms, [this, awaited = command.toFrame(component->deviceFacts().deviceAddress, component->EndPoint(),
                                              cluster)] { countPatience(awaited); });
    return command;
}

// A frame that waits in the link's queue behind slow requests has met no silence yet.
void ModuleMemory::countPatience(const ClusterObject &awaited)
{
    if (!m_accesses.empty() && m_accesses.front().asker.component->isQueued(awaited)) {
        m_timer.startOnce(DEPARTURE_CHECK, [this, awaited] { countPatience(awaited); });
        return;
    }
    m_timer.startOnce(PATIENCE, [this] { askAgain(); });
}

void ModuleMemory::proceed(quint8 value)
{
    if (const quint8 mask = std::exchange(m_accesses.front().mask, 0)) {
        send(insteon::standard(POKE, (value & ~mask) | (m_accesses.front().cell.value & mask)));
        send(ask());
        releaseHeldFrames();
        return;
    }

    const Access done = m_accesses.front();
    m_accesses.pop_front();
    if (!m_accesses.empty())
        send(ask());

    ProcessorHost &component = *done.asker.component;
    const Command outcome{.id = PEEK, .payload = {done.cell.address, value}};
    component.decodeLocally(outcome.toFrame(UNSET, component.EndPoint(), done.asker.cluster));
}

void ModuleMemory::askAgain()
{
    m_replyOverdue = true;
    if (++m_failures < ATTEMPTS) {
        send(ask());
        return;
    }
    // Only this access met silence, which its asker's own wait tells: those behind it were never sent, and
    // go on. The first of them begins by moving the page, as a reply may still come.
    endAccess();
}

void ModuleMemory::refused(const ClusterObject &frame)
{
    if (m_accesses.empty() || m_awaiting == Awaiting::Nothing)
        return;
    const Command awaited = m_awaiting == Awaiting::PageReply
                                ? selectFirstPage()
                                : insteon::standard(PEEK, m_accesses.front().cell.address);
    if (frame.cmdID == awaited.id && frame.payload == awaited.payload) {
        m_replyOverdue = false;
        endAccess();
    }
}

// The next access begins at once. After a refusal it may peek at once, as a refused frame brings no reply
// that it could take for its own; after a silence it moves the page first, as `ask` does then.
void ModuleMemory::endAccess()
{
    m_timer.stop();
    m_awaiting = Awaiting::Nothing;
    m_failures = 0;
    releaseHeldFrames();
    m_accesses.pop_front();
    if (!m_accesses.empty())
        send(ask());
}

void ModuleMemory::send(const Command &command)
{
    const QScopedValueRollback sending(m_sending, true);
    const Access &access = m_accesses.front();
    const auto [component, cluster] = access.asker;
    component->sendThroughDevice(
        command.toFrame(component->deviceFacts().deviceAddress, component->EndPoint(), cluster),
        access.urgency);
}

void ModuleMemory::releaseHeldFrames()
{
    const QScopedValueRollback sending(m_sending, true);
    for (const ClusterObject &frame : std::exchange(m_held, {}))
        m_accesses.front().asker.component->sendThroughDevice(frame, Urgency::Asked);
}

std::optional<QString> house::letterOf(quint8 code)
{
    if (code >= HOUSE_COUNT)
        return std::nullopt;
    return QString(QChar(u'A' + code));
}

std::optional<quint8> house::codeOf(const QString &text)
{
    const int code = text.isEmpty() ? -1 : text.front().toUpper().unicode() - u'A';
    if (code < 0 || code >= HOUSE_COUNT)
        return std::nullopt;
    return quint8(code);
}
