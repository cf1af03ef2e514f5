#pragma once

#include "qkFramework/BusinessObjects/GatewayInfo.h"

#include <variant>

/// The kinds of a gateway's answers about itself, each with the type of its data.
enum class InfoKind {
    NONE,                           ///< No answer: a `ServerSettings` has learnt its country.
    PING_RESPONSE,                  ///< `PingInfo`
    RESET_RESPONSE,                 ///< `PingInfo`
    START_NETWORK_RESPONSE,         ///< `StartNetworkInfo`
    PERMIT_JOIN_RESPONSE,           ///< `PermitJoinInfo`
    NWK_SETTINGS_INFO_ARRIVED,      ///< `NetworkSettings`
    TZ_SETTINGS_INFO_ARRIVED,       ///< `TimeZoneSettings`
    DYN_SETTINGS_INFO_ARRIVED,      ///< `DynamicDnsSettings`
    MAIL_SETTINGS_INFO_ARRIVED,     ///< `MailSettings`
    TIMEVARS_SETTINGS_INFO_ARRIVED, ///< `TimeVars`
    PIN_ARRIVED, ///< `QString`: the digest. "No PIN" is empty from the gateway, `QWEY_YTE` from memory.
    RECOVER_EMAIL_ARRIVED, ///< `QString`
};

/// One answer of the gateway about itself.
struct ControllerInfo
{
    using Answer = std::variant<std::monostate, PingInfo, StartNetworkInfo, PermitJoinInfo, NetworkSettings,
                                TimeZoneSettings, DynamicDnsSettings, MailSettings, TimeVars, QString>;

    InfoKind State = InfoKind::NONE;
    Answer Data;         ///< Empty where a `ServerSettings` only tells its listeners to look at its values.
    quint32 address = 0; ///< The node that a ping or reset was sent to.
    bool heartbeat = false; ///< Answers a ping that the user did not ask for.

    /// Null unless the data is a `T`.
    template<typename T>
    const T *as() const
    {
        return std::get_if<T>(&Data);
    }

    bool operator==(const ControllerInfo &) const = default;
};
