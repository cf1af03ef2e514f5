#pragma once

#include "qkFramework/BusinessObjects/Connection.h"

#include <QList>

#include <optional>

/// The account as the service last described it.
struct CloudUser
{
    QString _id;
    QString name;
    QString lastname;
    QString email;
    QString tempfmt;

    bool operator==(const CloudUser &) const = default;
};

/// What the cloud account service has told so far. A field is empty or none until a reply has set it.
struct CloudAccountData
{
    static constexpr auto DEFAULT_TEMPFMT = "fahrenheit";

    QString user_name;
    QString email;
    QString user_id;
    std::optional<CloudUser> user;
    QString tempfmt;
    std::optional<QList<Connection>> gateways;
    /// In the order of the reply; the probes keep `Reachable` and `LocalConnectionActive` up to date.
    std::optional<QList<Connection>> discovered_gateways;

    bool operator==(const CloudAccountData &) const = default;
};

/// The service's answer to a request for a password recovery mail.
struct RecoveryReply
{
    bool success = false;
    QString message;

    bool operator==(const RecoveryReply &) const = default;
};
