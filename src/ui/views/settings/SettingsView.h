#pragma once

#include "qkFramework/BusinessObjects/Connection.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"
#include "ui/views/ConnectionWatch.h"

/// "My Gateways": the saved connections of the current user. Opened while the app is not connected, it
/// connects to the default one and then leads home.
class SettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(AbstractRowModel *servers READ servers CONSTANT)
    Q_PROPERTY(bool switching READ isSwitching NOTIFY changed)
    Q_PROPERTY(bool logged READ isLogged NOTIFY changed)
    Q_PROPERTY(int editedId READ editedId NOTIFY changed)

public:
    SettingsView();

    /// The list on a tablet's menu pane, or null.
    static SettingsView *onMenuPane();
    /// A cloud user is logged in and has not logged out.
    static bool isLogged();

    void updateList(bool connectToDefault = true);
    void fillList();

    /// The next successful authentication takes the user home.
    bool PopToAreas() const { return m_popToAreas; }
    void setPopToAreas(bool pop) { m_popToAreas = pop; }

    AbstractRowModel *servers() { return &m_servers; }
    bool isSwitching() const { return m_switching; }
    /// The connection whose editor is beside the list; 0 for none.
    int editedId() const;

    void back() override;
    /// Once the editors of the gateway's records have asked about their changes, and the gateway has
    /// answered the saves.
    Q_INVOKABLE void switchTo(int connectionId);
    Q_INVOKABLE void edit(int connectionId);
    Q_INVOKABLE void remove(int connectionId);
    Q_INVOKABLE void add();
    Q_INVOKABLE void discover();
    Q_INVOKABLE void openAccount();

signals:
    void changed();

protected:
    void opened() override;

private:
    void connectOnceSettled(int connectionId, Milliseconds deadline);
    void connectTo(int connectionId);
    void onBackKey();
    void awaitOutcome();
    void onStateChange(const CommunicationStateChange &change);
    void showInStrip(const CommunicationStateChange &change);

    RowModel<Connection> m_servers;
    std::optional<ConnectionWatch> m_outcome;
    Timer m_settling;
    bool m_switching = false;
    bool m_popToAreas = false;
};
