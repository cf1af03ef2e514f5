#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// A gateway that the user can connect to.
struct Connection
{
    static constexpr auto DEFAULT_USERNAME = "Admin";
    static constexpr double DEFAULT_COMMUNICATION_TIME = 10;

    int ConnectionID = 0; ///< From 1 once saved; -1 for a cloud record without an app id.
    std::optional<QString> ConnectionCloudID;
    QString ConnectionName;
    std::optional<QString> Hostname; ///< The remote address.
    std::optional<int> Port;         ///< 0 when the user left it empty.
    bool SecureConnection = false;
    QString Username = DEFAULT_USERNAME;
    QString Password;                                      ///< The digest, never the password itself.
    double CommunicationTime = DEFAULT_COMMUNICATION_TIME; ///< The link's send tick in milliseconds.
    std::optional<QString> Theme;
    bool DefaultConnection = false;
    bool Remember = false;
    std::optional<QString> LocalHostName;
    std::optional<int> LocalPort;
    std::optional<QString> HID;          ///< The gateway id.
    std::optional<double> Timestamp = 0; ///< The last change, in seconds since 1970.
    std::optional<QString> UserID;       ///< The owner's cloud user id.
    bool Reachable = false;
    std::optional<QString> UserHost; ///< The user's override of the remote address.
    int UserPort = -1;               ///< The user's override of the remote port; -1 for none.
    bool LocalConnectionActive = false;
    bool CloudConnectionActive = false;
    /// Set on a connection that the user had saved before a cloud account took it over: the name that the
    /// user gave it. Logging out of the account gives the connection back under that name.
    std::optional<QString> OwnName;

    /// An empty name sets the default.
    void setUsername(const QString &name);
    /// 0 sets the default.
    void setCommunicationTime(double milliseconds);

    /// Takes the stored values as they are; a missing one is empty, not the default of a new record.
    static Connection fromStorageObject(const QJsonObject &stored);
    QJsonObject toStorageObject() const;

    bool operator==(const Connection &) const = default;
};
