#pragma once

#include "ui/navigation/Navigator.h"

#include <array>

struct CommunicationStateChange;

/// The hub: four tabs, and a menu to add, refresh and reach the gateway settings.
class HomeView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(Tab tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(Navigator *tabNavigator READ main_tab_navigator NOTIFY tabChanged)
    Q_PROPERTY(QString addCaption MEMBER m_addCaption NOTIFY tabChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)

public:
    enum Tab { AREAS_TAB, WIZARDS_TAB, SCENES_TAB, ACCOUNT_TAB };
    Q_ENUM(Tab)

    HomeView();
    ~HomeView() override;

    /// The home screen on display in either layout, or null.
    static HomeView *shown();

    Tab tab() const { return m_tab; }
    /// The selected tab's navigator.
    Navigator *main_tab_navigator() { return &m_tabs[m_tab]; }
    View *embeddedView() const override { return m_tabs[m_tab].activeView(); }
    bool isConnected() const;

    Q_INVOKABLE void selectTab(HomeView::Tab tab);
    Q_INVOKABLE void add();
    /// Has the selected tab's list read from the gateway again, or else the gateway looked for now.
    Q_INVOKABLE void manual_update();
    Q_INVOKABLE void openSettings();

signals:
    void tabChanged();
    void connectedChanged();

protected:
    void opened() override;

private:
    /// On a tablet, the content pane beside the home screen is cleared unless `clearsContent` is false.
    /// `restored` when the home screen is built anew and shows the tab as it was.
    void showTab(Tab tab, bool clearsContent = true, bool restored = false);
    void onStateChange(const CommunicationStateChange &change);
    void updateTitle();

    Tab m_tab = AREAS_TAB;
    QString m_addCaption = "Add an Area";
    std::array<Navigator, 4> m_tabs{Navigator(Navigator::Role::Tab), Navigator(Navigator::Role::Tab),
                                    Navigator(Navigator::Role::Tab), Navigator(Navigator::Role::Tab)};
};
