#pragma once

#include "platform/Event.h"
#include "platform/Xml.h"

/// The events of a `GenericSocket`.
struct SocketEvent
{
    static constexpr Event<QString> ON_CONNECT_HANDLER{"onConnectHandler"};
    static constexpr Event<QString> ON_CONNECT_ERROR{"onConnectError"};
    static constexpr Event<QString> ON_CLOSE_HANDLER{"onCloseHandler"};
    static constexpr Event<QString> ON_ERROR{"onError"};
    /// A reply or signal that no request's own continuation has taken.
    static constexpr Event<XmlElement> ON_MSG_ARRIVED{"onMsgArrived"};
    /// Carries the method name of a request that met an error, got no answer or could not be sent.
    static constexpr Event<QString> ON_REQUEST_FAILED{"onRequestFailed"};
    /// Carries the method name of a request that has just gone out; its reply time starts now.
    static constexpr Event<QString> ON_REQUEST_SENT{"onRequestSent"};
    /// Carries the method name of a request whose reply has come, and goes before the reply is read.
    static constexpr Event<QString> ON_REQUEST_ANSWERED{"onRequestAnswered"};
    /// Goes before the `ON_REQUEST_FAILED` of a request that was sent but got no answer in time, or whose
    /// link closed before it came. Its outcome is unknown: the gateway may yet carry it out.
    static constexpr Event<QString> ON_REQUEST_UNANSWERED{"onRequestUnanswered"};
    /// Goes before the `ON_REQUEST_FAILED` of a request that never left, for want of a link: it was
    /// queued when the link went, or found no link when its turn came. Nothing was sent, so nothing changed.
    static constexpr Event<QString> ON_REQUEST_UNSENT{"onRequestUnsent"};
    /// The gateway is heard from again, with any reply or signal, after a request met silence, or it answers
    /// such a request late; raised once what came has been handled. What was read meanwhile may be older
    /// than what it holds now.
    static constexpr Event<> ON_HEARD_AGAIN{"onHeardAgain"};
};
