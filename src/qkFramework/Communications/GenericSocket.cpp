/*
 * Queues requests for one gateway and settles them one by one. writeToSocket() places a request, a
 * one-shot timer sends the front of the queue on a beat, and the request then stays in m_inFlight
 * until a reply, an error, the reply timer or a lost link settles it. Taking it out of m_inFlight
 * arms the next beat. Events and continuations run the app's code, which may destroy this object,
 * so members are touched after them only where a QPointer, or the result of fail() or answer(),
 * shows that it still exists.
 */
#include "qkFramework/Communications/GenericSocket.h"

#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "qkFramework/Communications/PacketTrace.h"
#include "qkFramework/Communications/Request.h"

#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr Milliseconds TICK_DELAY = 1000ms;
constexpr Milliseconds DEFAULT_TICK_PERIOD = 10ms;
constexpr Milliseconds LINK_CHECK_PERIOD = 5000ms;
constexpr Milliseconds REPLY_TIMEOUT = 10'000ms;
constexpr Milliseconds SECURITY_RETRY_DELAY = 1000ms;
constexpr int MOST_SECURITY_RETRIES = 4;
constexpr int TIMEOUTS_TO_DROP = 3;
constexpr int TIMED_OUT_IDS_KEPT = 16;
constexpr int ID_COUNT = 65535;
constexpr qsizetype MOST_TAGS = 500'000; // Once parsed, a tag takes some thirty times its length.

constexpr auto AUTHENTICATE = "Sys_Authenticate";
constexpr auto CODE_REFUSED = "4";

Milliseconds usablePeriod(double milliseconds)
{
    // Rounding up keeps the period at 1 ms or more, as scheduleTick() divides by it: 0.4 gives 1
    // ms. The cap keeps the conversion to int in range.
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return DEFAULT_TICK_PERIOD;
    return Milliseconds(int(std::min<double>(std::ceil(milliseconds), std::numeric_limits<int>::max())));
}

qint64 packetId(const XmlElement &message)
{
    // A missing or unreadable id gives -1, which equals no id that send() draws, as those run from
    // 0 to 65534.
    return wholeInteger(message.child("id").text()).value_or(-1);
}

// Builds a login reply in the gateway's own form, so that a refusal that came as an error reaches
// the handlers of ON_MSG_ARRIVED like any other reply.
XmlElement refusedAuthentication(int id)
{
    XmlElement reply = XmlElement::create("zbpPacketResponse");
    reply.appendChild("Object", "ZBP_System");
    reply.appendChild("methodName", AUTHENTICATE);
    reply.appendChild("Arguments").appendChild("Argument", CODE_REFUSED).setAttribute("type", "uchar");
    reply.appendChild("id", QString::number(id));
    return reply;
}

} // namespace

bool GenericSocket::CommunicationsNode::isAuthentication() const
{
    return methodName() == AUTHENTICATE;
}

GenericSocket::GenericSocket(QString host, int port, double tickPeriod)
    : m_serverURL(std::move(host))
    , m_portNumber(port)
    , m_tickPeriod(usablePeriod(tickPeriod))
    , m_tickStart(Clock::elapsed() + TICK_DELAY)
{
    m_socket.subscribe(MessageSocket::CONNECTED, this, &GenericSocket::onConnected);
    m_socket.subscribe(MessageSocket::CONNECT_FAILED, this, &GenericSocket::onConnectFailed);
    m_socket.subscribe(MessageSocket::ACCESS_DENIED, this, &GenericSocket::onAccessDenied);
    m_socket.subscribe(MessageSocket::CLOSED, this, &GenericSocket::onClosed);
    m_socket.subscribe(MessageSocket::MESSAGE, this, &GenericSocket::receive);
    m_socket.subscribe(MessageSocket::IO_ERROR, this,
                       [this](const QString &reason) { raise(SocketEvent::ON_ERROR, reason); });
}

void GenericSocket::connect()
{
    // Ends a pending retry and the old connection first. Queued requests stay, and go out over the
    // new link.
    close();
    m_socket.open(m_serverURL, m_portNumber);
}

void GenericSocket::close()
{
    m_socket.close();
    m_retryTimer.stop();
    m_authenticationTimer.stop();
    m_timeoutsInARow = 0;
    m_silent = false;
    // The waiter is told from the event loop, not from within close(). Until then m_inFlight stays
    // set, so that scheduleTick() sends nothing over a link opened meanwhile.
    if (m_inFlight)
        m_replyTimer.startOnce(0ms, [this] { fail(takeRequestInFlight(), Failure::Unanswered); });
}

// Nothing that the link still holds will be answered now, nor sent. The waiter for the one in flight hears
// at once that it went unanswered: it may yet be carried out, and the app reads it again later. The
// others hear that theirs were never sent, so that nothing has changed and nothing met silence.
void GenericSocket::destroyGenericSocket()
{
    m_pingTimer.stop();
    // Taken out before close(), which would otherwise put off its failure by a timer.
    std::optional<CommunicationsNode> inFlight = std::exchange(m_inFlight, std::nullopt);
    close();
    m_replyTimer.stop();
    m_queueTimer.stop();
    if (inFlight && !fail(*inFlight, Failure::Unanswered))
        return;
    // What a waiter asks for meanwhile has no link to go over either.
    while (!m_queue.empty()) {
        // Off the queue before fail(), whose handlers may queue more requests and so shift the
        // deque's elements.
        const CommunicationsNode request = std::move(m_queue.front());
        m_queue.pop_front();
        if (!fail(request, Failure::Unsent))
            return;
    }
    // Such a request woke the tick, which has nothing left to send.
    m_queueTimer.stop();
}

bool GenericSocket::writeToSocket(const QString &request, Urgency urgency, Continuation continuation,
                                  std::function<void()> unanswered, std::function<void()> unsent)
{
    Asker asker{std::move(continuation), std::move(unanswered), std::move(unsent)};
    if (urgency == Urgency::Own) {
        // A joined request needs no new tick: either one is set already, or the request in flight
        // sets it when it is settled.
        if (const auto waiting = joinable(request, bool(asker.continuation)); waiting != m_queue.end()) {
            waiting->askers.push_back(std::move(asker));
            // Queued before a change of the app's own, it waits behind that now, so that no asker takes an
            // answer from before what it asked after; its first askers get a later one.
            if (std::any_of(std::next(waiting), m_queue.end(), [](const CommunicationsNode &queued) {
                    return queued.urgency != Urgency::Own;
                })) {
                // Moved out before the erase, and placed only after it, since erasing invalidates
                // the deque's iterators.
                CommunicationsNode moved = std::move(*waiting);
                m_queue.erase(waiting);
                m_queue.insert(placeFor(moved), std::move(moved));
            }
            return true;
        }
    }
    // Text that can't be parsed is queued all the same, with a null packet. tick() fails it later,
    // so the caller hears nothing from within this call.
    CommunicationsNode node{XmlElement::parse(request.toUtf8()), request, urgency, {}};
    node.askers.push_back(std::move(asker));
    m_queue.insert(placeFor(node), std::move(node));
    scheduleTick();
    return false;
}

// Keeps the queue in three runs: logins, asked requests, the rest. Each search stops at the end of
// the run that the request belongs to. With a login, asked A and own B waiting, a new asked C goes
// between A and B, and a second login goes before A.
std::deque<GenericSocket::CommunicationsNode>::iterator
GenericSocket::placeFor(const CommunicationsNode &request)
{
    if (request.isAuthentication())
        return std::ranges::find_if_not(m_queue, &CommunicationsNode::isAuthentication);
    if (request.isAsked())
        return std::ranges::find_if_not(m_queue, [](const CommunicationsNode &queued) {
            return queued.isAsked() || queued.isAuthentication();
        });
    return m_queue.end();
}

// The one in flight may have left before what the new asker waits for, so only a queued one is joined.
std::deque<GenericSocket::CommunicationsNode>::iterator GenericSocket::joinable(const QString &text,
                                                                                bool continued)
{
    // Both must have a continuation or both lack one, because answer() calls that of each asker
    // without testing it.
    return std::ranges::find_if(m_queue, [&](const CommunicationsNode &queued) {
        return queued.urgency == Urgency::Own && queued.text == text && queued.isContinued() == continued;
    });
}

QStringList GenericSocket::queuedRequests() const
{
    QStringList texts;
    for (const CommunicationsNode &request : m_queue)
        texts.append(Request::wireText(request.packet));
    return texts;
}

QList<Urgency> GenericSocket::queuedUrgencies() const
{
    QList<Urgency> urgencies;
    for (const CommunicationsNode &request : m_queue)
        urgencies.append(request.urgency);
    return urgencies;
}

std::optional<std::pair<QString, Urgency>> GenericSocket::requestInFlight() const
{
    if (!m_inFlight)
        return std::nullopt;
    return std::pair(Request::wireText(m_inFlight->packet), m_inFlight->urgency);
}

bool GenericSocket::isQueued(const QString &request) const
{
    // Compares the text as it was asked, not the packet written out again, which may differ in
    // layout.
    return std::ranges::any_of(
        m_queue, [&request](const CommunicationsNode &queued) { return queued.text == request; });
}

void GenericSocket::onConnected()
{
    // close() leaves this timer running, so that checkLink() still reports a link that was closed
    // without an event.
    m_pingTimer.startRepeating(LINK_CHECK_PERIOD, [this] { checkLink(); });
    raise(SocketEvent::ON_CONNECT_HANDLER, "connected.");
}

void GenericSocket::onConnectFailed(const QString &reason)
{
    qCDebug(trace).noquote() << "Error while connecting:" << reason;
    raise(SocketEvent::ON_CONNECT_ERROR, reason);
}

void GenericSocket::onAccessDenied(const QString &reason)
{
    // Refusals one to four each lead to a new attempt after a second; from the fifth on the error
    // is raised instead.
    if (++m_securityRefusals <= MOST_SECURITY_RETRIES) {
        qCDebug(trace) << "Policy file failed.\nRetrying...";
        m_retryTimer.startOnce(SECURITY_RETRY_DELAY, [this] { connect(); });
        return;
    }
    const QString message = "securityErrorHandler: " + reason + '\n';
    qCWarning(trace).noquote() << message;
    raise(SocketEvent::ON_CONNECT_ERROR, message);
}

void GenericSocket::onClosed()
{
    // The request in flight fails after ON_CLOSE_HANDLER, as close() leaves that to a timer.
    close();
    raise(SocketEvent::ON_CLOSE_HANDLER, "Socket closed.");
}

// Raises ON_CONNECT_HANDLER at each check while the link is up, but ON_CONNECT_ERROR once for each
// outage that it finds. The flag takes the new state before any event: on the first check after a
// loss it was false, so the error is raised; on the next it is true, and nothing is.
void GenericSocket::checkLink()
{
    const bool reported = std::exchange(m_conErrorSent, !connected());
    if (connected())
        raise(SocketEvent::ON_CONNECT_HANDLER, {});
    else if (!reported)
        raise(SocketEvent::ON_CONNECT_ERROR, {});
}

// The tick keeps its beat, but wakes only for a beat on which there is something to send.
void GenericSocket::scheduleTick()
{
    if (m_inFlight || m_queue.empty() || m_queueTimer.isActive())
        return;
    const Milliseconds now = Clock::elapsed();
    // Picks the first beat strictly after now. With a start at 1000 ms and a period of 10 ms, at
    // 1234 ms 23 beats are gone, so the timer waits 6 ms for 1240. Before the start none are gone,
    // and the first beat is at 1010.
    const auto beatsGone = std::max(now - m_tickStart, 0ms) / m_tickPeriod;
    m_queueTimer.startOnce(m_tickStart + (beatsGone + 1) * m_tickPeriod - now, [this] { tick(); });
}

void GenericSocket::tick()
{
    if (m_queue.empty())
        return;
    CommunicationsNode request = std::move(m_queue.front());
    m_queue.pop_front();
    if (request.packet && connected()) {
        send(std::move(request));
        return;
    }
    // Set before fail(), which may destroy the link. Without a connection the queue thus empties
    // by one request a beat.
    scheduleTick();
    if (!request.packet) {
        fail(request);
        return;
    }
    qCDebug(trace) << "Error: You must be connected before sending a command\n";
    fail(request, Failure::Unsent);
}

void GenericSocket::send(CommunicationsNode request)
{
    // An id whose answer may still come late is drawn again, or that answer would pass for the one
    // to this request. With at most 16 ids barred out of 65535, the loop soon ends.
    do
        m_lastID = QRandomGenerator::global()->bounded(ID_COUNT);
    while (m_timedOutIDs.contains(m_lastID));

    // The id goes into the packet alone; the node's text stays as it was asked.
    request.packet.appendChild("id", QString::number(m_lastID));
    m_socket.send(Request::wireText(request.packet));
    PacketTrace::request(request.packet);

    if (request.isAuthentication()) {
        m_authenticationTimer.startOnce(REPLY_TIMEOUT, [this] {
            close();
            raise(SocketEvent::ON_ERROR, "No response from Server.");
        });
    }
    m_replyTimer.startOnce(REPLY_TIMEOUT, [this] { onReplyTimeout(); });
    const QString methodName = request.methodName();
    // Stored before the event, so that a handler finds it through requestInFlight() and may
    // destroy the link: nothing here runs after the event.
    m_inFlight = std::move(request);
    raise(SocketEvent::ON_REQUEST_SENT, methodName);
}

void GenericSocket::onReplyTimeout()
{
    qCWarning(trace).noquote() << "No reply to" << m_inFlight->methodName();
    // The newest goes first, so that the oldest is forgotten once there are 17.
    m_timedOutIDs.prepend(m_lastID);
    if (m_timedOutIDs.size() > TIMED_OUT_IDS_KEPT)
        m_timedOutIDs.removeLast();

    ++m_timeoutsInARow;
    m_silent = true;
    // The count is read after the handlers have run. If one of them closed or reopened the link,
    // close() has set it to zero, and the new link isn't dropped.
    if (fail(takeRequestInFlight(), Failure::Unanswered) && m_timeoutsInARow >= TIMEOUTS_TO_DROP)
        onClosed();
}

void GenericSocket::receive(const QByteArray &text)
{
    // Counting the tags is cheap and bounds the memory that parsing may take. A message without a
    // tag is no packet and only stops the login's timer.
    const qsizetype tags = text.count('<');
    if (tags == 0) {
        m_authenticationTimer.stop();
        return;
    }

    QString reason = "Too many elements";
    const XmlElement message = tags <= MOST_TAGS ? XmlElement::parse(text, &reason) : XmlElement();
    if (!message) {
        qCWarning(trace).noquote() << "ERROR parsing packet:" << reason;
        return;
    }
    // A late answer that others overtook tells that the gateway has handled what it held up. A frozen
    // gateway's come in order, and the first of them tells.
    const bool late = message.name() == "zbpPacketResponse" && m_timedOutIDs.contains(packetId(message));
    // The exchange comes first, so that any parsed message ends the silence. Say 7 times out and 8
    // is answered: that is one sign of life, and 7 is now overtaken, so its late answer is
    // another. If 7 and 8 both time out and are then answered in order, only the answer to 7
    // counts.
    const bool heardAgain =
        std::exchange(m_silent, false) || (late && m_overtaken.contains(packetId(message)));
    // Updated after the test above, and not by a late answer, so that late answers don't mark one
    // another as overtaken.
    if (!late)
        m_overtaken = m_timedOutIDs;
    const QPointer<GenericSocket> alive(this);
    if (message.child("error"))
        receiveError(message);
    else
        receiveResult(message);
    if (heardAgain && alive)
        raise(SocketEvent::ON_HEARD_AGAIN);
}

void GenericSocket::receiveResult(const XmlElement &message)
{
    m_authenticationTimer.stop();
    if (answersRequestInFlight(message)) {
        m_timeoutsInARow = 0;
        // Settled before any handler runs, so that handlers see the link without it and may queue
        // the next request.
        const CommunicationsNode request = takeRequestInFlight();
        const QPointer<GenericSocket> alive(this);
        raise(SocketEvent::ON_REQUEST_ANSWERED, request.methodName());
        if (!alive)
            return;
        if (request.isContinued()) {
            // A reply with the right id but another method's name doesn't answer this request. Its
            // askers get a null element, and the message goes on to ON_MSG_ARRIVED.
            if (message.child("methodName").text() == request.methodName()) {
                answer(request, message);
                return;
            }
            if (!fail(request))
                return;
        }
    }
    // Signals, late replies and replies to requests without a continuation all end up here.
    raise(SocketEvent::ON_MSG_ARRIVED, message);
}

void GenericSocket::receiveError(const XmlElement &message)
{
    const bool unauthenticated =
        message.child("error").text().compare("not authenticated", Qt::CaseInsensitive) == 0;
    if (unauthenticated)
        m_authenticationTimer.stop();
    else
        qCWarning(trace).noquote() << "Error sending packet:" << PacketTrace::masked(message);

    // A gateway that couldn't read a request can't give its id, so any error but a late one counts.
    const bool endsRequest = unauthenticated ? answersRequestInFlight(message)
                                             : m_inFlight && !m_timedOutIDs.contains(packetId(message));
    if (endsRequest) {
        m_timeoutsInARow = 0;
        if (!fail(takeRequestInFlight()))
            return;
    }
    // m_lastID is still the id of the latest request sent, as one queued by the handlers above
    // leaves only on a tick.
    if (unauthenticated)
        raise(SocketEvent::ON_MSG_ARRIVED, refusedAuthentication(m_lastID));
}

bool GenericSocket::answersRequestInFlight(const XmlElement &message) const
{
    return m_inFlight && packetId(message) == m_lastID;
}

GenericSocket::CommunicationsNode GenericSocket::takeRequestInFlight()
{
    // The caller must know that a request is in flight. The slot is emptied before scheduleTick(),
    // which does nothing while it is filled.
    CommunicationsNode request = *std::exchange(m_inFlight, std::nullopt);
    m_replyTimer.stop();
    scheduleTick();
    return request;
}

// Tells of a failure in a fixed order: the event with its cause, each asker's own callback, the
// continuations with a null element, then ON_REQUEST_FAILED. A refusal skips the first two. The
// request must not live inside the link, since a handler may destroy that while the loop still
// reads the askers.
bool GenericSocket::fail(const CommunicationsNode &request, Failure failure)
{
    const QPointer<GenericSocket> alive(this);
    if (failure != Failure::Refused) {
        const bool unanswered = failure == Failure::Unanswered;
        raise(unanswered ? SocketEvent::ON_REQUEST_UNANSWERED : SocketEvent::ON_REQUEST_UNSENT,
              request.methodName());
        for (const Asker &asker : request.askers) {
            const std::function<void()> &told = unanswered ? asker.unanswered : asker.unsent;
            if (alive && told)
                told();
        }
        if (!alive)
            return false;
    }
    if (request.isContinued() && !answer(request, {}))
        return false;
    raise(SocketEvent::ON_REQUEST_FAILED, request.methodName());
    return !alive.isNull();
}

bool GenericSocket::answer(const CommunicationsNode &request, const XmlElement &reply)
{
    const QPointer<GenericSocket> alive(this);
    for (const Asker &asker : request.askers) {
        if (!alive)
            return false;
        asker.continuation(reply);
    }
    return !alive.isNull();
}
