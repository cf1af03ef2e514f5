#pragma once

#include "qkFramework/BusinessObjects/Connection.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

/// Lists the gateways that the cloud service sees behind the user's public address, by whether they
/// answer, and saves the chosen ones: to the account when somebody is logged in, else on this device only.
class DiscoverGatewaysView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *online READ online CONSTANT)
    Q_PROPERTY(AbstractRowModel *offline READ offline CONSTANT)
    Q_PROPERTY(bool showsOffline MEMBER m_showsOffline NOTIFY changed)
    Q_PROPERTY(bool searching MEMBER m_searching NOTIFY changed)
    Q_PROPERTY(bool canSave MEMBER m_canSave NOTIFY changed)
    /// What an empty list advises: after a failed discovery, why it failed.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    DiscoverGatewaysView();

    AbstractRowModel *online() { return &m_online; }
    AbstractRowModel *offline() { return &m_offline; }
    QString emptyText() const;

    void updateGatewayList();

    Q_INVOKABLE void discover();
    /// `position` is the gateway's place among all that were discovered.
    Q_INVOKABLE void setSelected(int position, bool selected);
    Q_INVOKABLE void save();

signals:
    void changed();

protected:
    void opened() override { discover(); }

private:
    struct Row
    {
        int position = 0;
        Connection con;
        bool selected = false;
    };

    static RowModel<Row> makeList();

    void onDiscovered();
    void onDiscoveryFailed(const QString &message);
    void onProbeAnswered();
    void endSearch();

    RowModel<Row> m_online = makeList();
    RowModel<Row> m_offline = makeList();
    /// The switches that the user has set, by position. They hold when a gateway changes lists.
    QHash<int, bool> m_choices;
    Timer m_searchLimit;
    qsizetype m_testedCount = 0;
    bool m_showsOffline = false;
    bool m_searching = false;
    bool m_canSave = false;
    QString m_failure; ///< Of the last discovery.
};
