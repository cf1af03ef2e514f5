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
};
