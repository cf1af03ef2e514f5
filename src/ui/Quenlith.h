#pragma once

#include "platform/Singleton.h"
#include "ui/GatewayMessages.h"
#include "ui/components/popups/CloudAccountPopup.h"
#include "ui/components/popups/MessagePopup.h"
#include "ui/components/popups/PinRequestPopup.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/PaneStrips.h"
#include "ui/views/EmptyView.h"
#include "ui/views/notifications/DiscoveryLine.h"
#include "ui/views/notifications/NotificationsCalloutButton.h"

#include <QSize>

class AppCore;
class AppWindow;
class FileDownloader;
class FTPClient;
class ImagePush;
class MediaDevices;

/// The root of the user interface: it starts the core, owns the window, the panes and the shared popups,
/// chooses the layout and answers the Back and Menu keys. It opens no gateway connection itself.
class Quenlith : public QObject, public Singleton<Quenlith>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one app")
    Q_PROPERTY(Navigator *menuNavigator READ MenuViewNavigator NOTIFY layoutChanged)
    Q_PROPERTY(Navigator *contentNavigator READ ContentViewNavigator CONSTANT)
    Q_PROPERTY(MessagePopup *messagePopup READ messagePopup CONSTANT)
    Q_PROPERTY(PinRequestPopup *pinPopup READ pinPopup CONSTANT)
    Q_PROPERTY(CloudAccountPopup *accountPopup READ accountPopup CONSTANT)
    Q_PROPERTY(NotificationsCalloutButton *drawer READ drawer CONSTANT)
    Q_PROPERTY(DiscoveryLine *discoveryLine READ discoveryLine CONSTANT)

public:
    /// Device rows add the address, model id and descriptor to the name.
    static constexpr bool DEBUG = false;

    struct Options
    {
        QSize size{1100, 720};
        bool animated = true;
    };

    /// `core` must outlive the app and not have been started.
    Quenlith(AppCore &core, const Options &options);
    ~Quenlith() override;

    /// The "Tablet" layout: a menu pane beside the content pane. Otherwise "Phone": the content pane alone.
    static bool IsTablet() { return Instance().m_layout == Layout::Tablet; }

    /// Null in the phone layout.
    Navigator *MenuViewNavigator() { return m_layout == Layout::Tablet ? &m_menu : nullptr; }
    Navigator *ContentViewNavigator() { return &m_content; }
    View *menuActiveView() const { return m_layout == Layout::Tablet ? m_menu.activeView() : nullptr; }
    View *contentActiveView() const { return m_content.activeView(); }

    // The arguments of the templates go to the view's constructor: `pushContentView<EditAreaView>(area)`.
    // Operations on the menu pane do nothing in the phone layout.

    void pushContentView(ViewFactory view) { m_content.push(std::move(view)); }
    void replaceContentView(ViewFactory view) { m_content.replace(std::move(view)); }
    void pushMenuView(ViewFactory view);
    void replaceMenuView(ViewFactory view);

    template<typename V, typename... Data>
    void pushContentView(Data... data)
    {
        pushContentView(viewOf<V>(std::move(data)...));
    }

    template<typename V, typename... Data>
    void replaceContentView(Data... data)
    {
        if constexpr (std::is_same_v<V, EmptyView>)
            clearContent();
        else
            replaceContentView(viewOf<V>(std::move(data)...));
    }

    template<typename V, typename... Data>
    void pushMenuView(Data... data)
    {
        pushMenuView(viewOf<V>(std::move(data)...));
    }

    template<typename V, typename... Data>
    void replaceMenuView(Data... data)
    {
        replaceMenuView(viewOf<V>(std::move(data)...));
    }

    /// Runs `then` once the editors with changes have asked their questions and left.
    void leaveChanges(const std::function<void()> &then) { m_content.leaveChanges(then); }

    /// Covers the home screen: on the menu pane of a tablet, on the content pane of a phone.
    void pushOverHome(ViewFactory view);
    /// The pane of the home screen and of the views that cover it.
    Navigator *overHomeNavigator() { return IsTablet() ? &m_menu : &m_content; }

    void popContentView();
    void popMenuView();
    /// Back to the home screen, on a phone and on a tablet respectively.
    void popContentFirstView();
    void popMenuFirstView();
    /// Whichever of the two suits the layout.
    void popToHome() { IsTablet() ? popMenuFirstView() : popContentFirstView(); }
    const std::any &popedContentViewReturnedObject() const { return m_content.returnedObject(); }

    static std::unique_ptr<FTPClient> createFTPClient();
    static std::unique_ptr<FileDownloader> createFileDownloader();

    void exit() { emit exitRequested(); }

    AppWindow &window() const { return *m_window; }
    MessagePopup *messagePopup() { return &m_messagePopup; }
    PinRequestPopup *pinPopup() { return &m_pinPopup; }
    CloudAccountPopup *accountPopup() { return &m_accountPopup; }
    NotificationsCalloutButton *drawer() { return &m_drawer; }
    DiscoveryLine *discoveryLine() { return &m_discoveryLine; }

    /// The tab that the next home screen opens on.
    int home_last_tab = 0;
    /// The user has backed out of the gateway list while the app was not connected, so until a connection
    /// has been made the home screen doesn't open the list again when connecting fails.
    bool gatewayListDismissed = false;
    /// How the login to the remembered cloud account that the app makes at its start is getting on. A home
    /// screen built anew, as for a new layout, waits for the one under way rather than start another.
    enum class CloudLogin { NotStarted, UnderWay, Ended };
    CloudLogin cloudLogin = CloudLogin::NotStarted;

signals:
    void layoutChanged();
    void exitRequested();

private:
    enum class Layout { Tablet, Phone };

    void watchWindow();
    Layout layoutForWindow() const;
    void onResize();
    void rebuildPanes();
    void clearContent();
    void onBackKey();
    void onMenuKey();
    void askToExit();

    Layout m_layout = Layout::Tablet;
    /// The layout that the panes hold their views for; none before they are first built.
    std::optional<Layout> m_panesLayout;
    Layout m_lastMode = Layout::Tablet;
    Qt::ScreenOrientation m_orientation = Qt::PrimaryOrientation;
    Qt::ScreenOrientation m_lastOrientation = Qt::PrimaryOrientation;

    MessagePopup m_messagePopup;
    PinRequestPopup m_pinPopup;
    CloudAccountPopup m_accountPopup;
    GatewayMessages m_gatewayMessages;
    NotificationsCalloutButton m_drawer;
    DiscoveryLine m_discoveryLine;
    std::unique_ptr<ImagePush> m_imagePush;
    Navigator m_menu;
    Navigator m_content;
    PaneStrips m_paneStrips{m_menu, m_content};
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<MediaDevices> m_mediaDevices;
};
