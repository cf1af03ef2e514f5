#pragma once

#include "ui/navigation/View.h"
#include "ui/views/ConnectionWatch.h"

/// A view of one of the gateway's lists that connects if it has to, and tells in its strip how the
/// connection and the list are getting on. Its content stays usable all the while.
class GatewayListView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")

protected:
    static constexpr Milliseconds NOTICE_TIME = 600ms;

    explicit GatewayListView(const QString &title, const QString &wrongPasswordText = {});

    /// Calls `load` now if the gateway is connected, and again whenever a connection has been made.
    void connectOrLoad();
    virtual void load() = 0;
    /// The whole cycle of attempts has failed, and the strip says so.
    virtual void onConnectionFailed() {}

    /// Until `endListWait`, a failure of a request whose name starts with `methodPrefix`, or 20 s of
    /// waiting once the first of them has left, puts an error into the strip.
    void awaitList(const QString &methodPrefix);
    void endListWait() { m_listWait.finish(); }
    bool awaitsList() const { return m_listWait.isActive(); }

private:
    void onStateChange(const CommunicationStateChange &change);
    void onRequestFailed(const QString &method);

    QString m_wrongPasswordText;
    std::optional<ConnectionWatch> m_connection;
    QString m_awaitedMethods;
    BoundedWait m_listWait;
};
