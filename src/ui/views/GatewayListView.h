#pragma once

#include "ui/components/ListReadWait.h"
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

    /// Until `endListWait`, a refusal of one of the requests `reads`, its silence, or 20 s of waiting once
    /// the first of them has left, puts into the strip what became of it.
    void awaitList(const QStringList &reads);
    void endListWait() { m_listWait.finish(); }
    bool awaitsList() const { return m_listWait.isActive(); }

private:
    void onStateChange(const CommunicationStateChange &change);

    QString m_wrongPasswordText;
    std::optional<ConnectionWatch> m_connection;
    ListReadWait m_listWait;
};
