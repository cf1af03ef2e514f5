#pragma once

#include "qkFramework/Communications/MessageSocket.h"
#include "qkFramework/Communications/Urgency.h"
#include "qkFramework/Events/SocketEvent.h"

#include <deque>
#include <vector>

/// The link to one gateway. It sends the queued requests one at a time, each on a tick and only once the
/// one before is settled, and raises `SocketEvent`s. Any handler or continuation may destroy it.
///
/// The login goes first, then every `Urgency::Asked` request, then the others, each class in
/// the order asked; none overtakes the one in flight.
class GenericSocket : public EventSource
{
public:
    /// Gets the reply to its request, or a null element when the request failed (after
    /// `ON_REQUEST_UNANSWERED` when it was sent and met silence, after `ON_REQUEST_UNSENT` when it never
    /// left). It is called once,
    /// unless the link is destroyed first, and never from within `writeToSocket`.
    using Continuation = std::function<void(const XmlElement &reply)>;

    /// `tickPeriod` is in milliseconds; 10 unless it is positive and finite.
    GenericSocket(QString host, int port, double tickPeriod);

    void connect();
    /// Raises no `ON_CLOSE_HANDLER`; the next link check reports the link down.
    void close();
    /// Closes the link for good: every request that it holds fails at once, the one in flight as
    /// unanswered and the queued ones as unsent.
    void destroyGenericSocket();
    bool connected() const { return m_socket.isConnected(); }
    /// No request is queued or awaits its reply.
    bool isIdle() const { return m_queue.empty() && !m_inFlight; }
    /// The texts of the requests that wait to be sent, in the order in which they are to go, without the
    /// id that each gets as it leaves.
    QStringList queuedRequests() const;
    /// Whom each of `queuedRequests` serves, in the same order.
    QList<Urgency> queuedUrgencies() const;
    /// The text of the request that awaits its reply, with its id, and whom it serves.
    std::optional<std::pair<QString, Urgency>> requestInFlight() const;
    /// A request of this text, as it was asked, waits to be sent: it has not left yet.
    bool isQueued(const QString &request) const;

    /// Queues a request by its urgency. Without a continuation the reply is raised as `ON_MSG_ARRIVED`.
    /// `unanswered` is called when the request was sent and met silence, just after
    /// `ON_REQUEST_UNANSWERED`; `unsent` when it never left, for want of a link, just after
    /// `ON_REQUEST_UNSENT`.
    ///
    /// An `Own` request of the same text as one still queued, both with or both without a continuation,
    /// joins it and gives true: it is sent once, and its events are raised once, but each caller's
    /// `unanswered` and continuation are called, in the order of asking. So the same read never waits
    /// twice, whoever asks it. One that waits before an `OwnUnshared` request goes to the end of the queue
    /// as it is joined, so that it answers all its askers from after that.
    bool writeToSocket(const QString &request, Urgency urgency, Continuation continuation = {},
                       std::function<void()> unanswered = {}, std::function<void()> unsent = {});

private:
    struct Asker
    {
        Continuation continuation;
        std::function<void()> unanswered;
        std::function<void()> unsent;
    };

    struct CommunicationsNode
    {
        XmlElement packet;
        QString text; ///< As it was asked, without an id.
        Urgency urgency = Urgency::Asked;
        std::vector<Asker> askers; ///< Never empty; all have a continuation, or none has.

        QString methodName() const { return packet.child("methodName").text(); }
        bool isAuthentication() const;
        bool isAsked() const { return urgency == Urgency::Asked; }
        bool isContinued() const { return bool(askers.front().continuation); }
    };

    /// The place of a new request: after the requests that go before it.
    std::deque<CommunicationsNode>::iterator placeFor(const CommunicationsNode &request);
    /// The queued `Own` request that a new one of this text joins, or the queue's end.
    std::deque<CommunicationsNode>::iterator joinable(const QString &text, bool continued);

    void onConnected();
    void onConnectFailed(const QString &reason);
    void onAccessDenied(const QString &reason);
    void onClosed();
    void checkLink();

    void scheduleTick();
    void tick();
    void send(CommunicationsNode request);
    void onReplyTimeout();

    void receive(const QByteArray &text);
    void receiveResult(const XmlElement &message);
    void receiveError(const XmlElement &message);
    bool answersRequestInFlight(const XmlElement &message) const;
    CommunicationsNode takeRequestInFlight();

    /// Refused: the gateway answered with an error, or the request could not be read. Unanswered: it was
    /// sent and met silence, or the link went while it was out. Unsent: it never left, for want of a link.
    enum class Failure { Refused, Unanswered, Unsent };
    /// False when the link has been destroyed meanwhile.
    bool fail(const CommunicationsNode &request, Failure failure = Failure::Refused);
    /// Hands the reply to each asker's continuation. False when the link has been destroyed meanwhile.
    bool answer(const CommunicationsNode &request, const XmlElement &reply);

    const QString m_serverURL;
    const int m_portNumber;
    const Milliseconds m_tickPeriod;
    const Milliseconds m_tickStart;

    MessageSocket m_socket;
    std::deque<CommunicationsNode> m_queue;
    std::optional<CommunicationsNode> m_inFlight;
    int m_lastID = 0;
    QList<qint64> m_timedOutIDs; ///< The latest few, whose answers may yet come.
    QList<qint64> m_overtaken;   ///< Those of them that the gateway has since answered others before.
    int m_timeoutsInARow = 0;
    bool m_silent = false; ///< A request has met silence, and nothing has been heard since.
    int m_securityRefusals = 0;
    bool m_conErrorSent = false;

    Timer m_queueTimer;
    Timer m_pingTimer;
    Timer m_replyTimer;
    Timer m_authenticationTimer;
    Timer m_retryTimer;
};
