#include "ui/Quenlith.h"

#include "shared/AppCore.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/MediaManager.h"
#include "ui/AppWindow.h"
#include "ui/devices/Registration.h"
#include "ui/media/SystemMediaDevices.h"
#include "ui/views/HomeView.h"
#include "ui/views/settings/ImagePush.h"
#include "utils/desktop/FTPClientDesktop.h"
#include "utils/desktop/FileDownloaderDesktop.h"

#include <QScreen>

namespace {

constexpr double LARGEST_PHONE_INCHES = 5;
constexpr Milliseconds REBUILD_DELAY = 200ms;
constexpr QSize SMALLEST_WINDOW{320, 400};

bool shows(const View *view, const char *className)
{
    return view && view->inherits(className);
}

} // namespace

Quenlith::Quenlith(AppCore &core, const Options &options)
    : m_imagePush(std::make_unique<ImagePush>())
    , m_window(std::make_unique<AppWindow>(options.size, options.animated))
    , m_mediaDevices(std::make_unique<SystemMediaDevices>(*m_window))
{
    registerDeviceInterface();
    core.start();
    MediaManager::Instance().setDevices(m_mediaDevices.get());

    m_window->setTitle("Vellune");
    m_window->setMinimumSize(SMALLEST_WINDOW.boundedTo(options.size));
    m_layout = m_lastMode = layoutForWindow();
    m_orientation = m_lastOrientation = m_window->screen()->orientation();
    watchWindow();

    rebuildPanes();
    m_menu.commit();
    m_content.commit();
    m_window->setInitialProperties({{"app", QVariant::fromValue(this)}});
    m_window->setSource(QUrl("qrc:/qt/qml/Vellune/AppSkin.qml"));
    m_window->show();
}

// The views go while all that they may use is still there. The core's owner ends the connection.
Quenlith::~Quenlith()
{
    m_window->disconnect(this);
    m_window->setSource({});
    // Delegates are deleted late, and must not outlive the views that they are bound to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Navigator *pane : {&m_menu, &m_content}) {
        pane->reset();
        pane->commit();
    }
}

void Quenlith::pushMenuView(ViewFactory view)
{
    if (IsTablet())
        m_menu.push(std::move(view), Navigator::Layer::OverHome);
}

void Quenlith::replaceMenuView(ViewFactory view)
{
    if (IsTablet())
        m_menu.replace(std::move(view), Navigator::Layer::OverHome);
}

void Quenlith::pushOverHome(ViewFactory view)
{
    overHomeNavigator()->push(std::move(view), Navigator::Layer::OverHome);
}

void Quenlith::popContentView()
{
    if (IsTablet() || !shows(contentActiveView(), "AreasView"))
        m_content.pop();
}

void Quenlith::popMenuView()
{
    if (IsTablet() && !shows(menuActiveView(), "AreasView"))
        m_menu.pop();
}

void Quenlith::popContentFirstView()
{
    m_content.popToFirstView(viewOf<HomeView>());
}

void Quenlith::popMenuFirstView()
{
    if (!IsTablet())
        return;
    m_menu.popToFirstView();
    clearContent();
}

std::unique_ptr<FTPClient> Quenlith::createFTPClient()
{
    return std::make_unique<FTPClientDesktop>();
}

std::unique_ptr<FileDownloader> Quenlith::createFileDownloader()
{
    return std::make_unique<FileDownloaderDesktop>();
}

void Quenlith::watchWindow()
{
    AppWindow *window = m_window.get();
    connect(window->screen(), &QScreen::orientationChanged, this,
            [this](Qt::ScreenOrientation orientation) { m_orientation = orientation; });
    connect(window, &AppWindow::resized, this, &Quenlith::onResize);
    connect(window, &AppWindow::backPressed, this, &Quenlith::onBackKey);
    connect(window, &AppWindow::menuPressed, this, &Quenlith::onMenuKey);
    connect(window, &AppWindow::pointerPressed, this, [this](QPointF at) { m_drawer.beginDrag(at.y()); });
    connect(window, &AppWindow::pointerMoved, this, [this](QPointF at) { m_drawer.drag(at.y()); });
    connect(window, &AppWindow::pointerReleased, &m_drawer, &NotificationsCalloutButton::endDrag);
}

Quenlith::Layout Quenlith::layoutForWindow() const
{
    const double longerSide = std::max(m_window->width(), m_window->height()) / m_window->runtimeDpi();
    return longerSide > LARGEST_PHONE_INCHES ? Layout::Tablet : Layout::Phone;
}

void Quenlith::onResize()
{
    m_drawer.place();

    const Layout layout = layoutForWindow();
    if (std::exchange(m_layout, layout) != layout)
        emit layoutChanged();

    // Turning the device keeps the views.
    if (std::exchange(m_lastOrientation, m_orientation) == m_orientation && layout != m_lastMode) {
        m_lastMode = layout;
        callLater(REBUILD_DELAY, this, [this] {
            // A key may have met the new layout first, and had them built.
            if (m_panesLayout != m_layout)
                rebuildPanes();
        });
    }
}

// The user's place goes over to the new layout: the views that cover the home screen move between the
// tablet's menu pane and the phone's one pane, where they lie above the home screen, and the content stays
// on the content pane as it is, each view with its place and where Back leads. The view on display there
// lives on, with its question if one is open, and gets the skin of the new layout. That holds also where a
// key met the layout before its panes.
void Quenlith::rebuildPanes()
{
    const AppNavigation byApp;
    using enum Navigator::Layer;
    if (m_panesLayout == m_layout || !m_panesLayout) {
        m_menu.reset(IsTablet() ? viewOf<HomeView>() : ViewFactory());
        m_content.reset(IsTablet() ? viewOf<EmptyView>() : viewOf<HomeView>());
    } else if (IsTablet()) {
        std::vector<Navigator::Page> overHome = m_content.take(OverHome);
        m_content.layBeneath(viewOf<EmptyView>(), {}, false);
        m_menu.layBeneath(viewOf<HomeView>(), std::move(overHome), true);
    } else {
        std::vector<Navigator::Page> overHome = m_menu.take(OverHome);
        m_menu.reset();
        m_content.layBeneath(viewOf<HomeView>(), std::move(overHome), true);
    }
    m_panesLayout = m_layout;
    if (m_content.isOnTop(m_content.activeView()))
        m_content.redisplay();
}

// Nothing leads back from the empty view, so what lies beneath it would only pile up.
void Quenlith::clearContent()
{
    if (!IsTablet())
        m_content.replace(viewOf<EmptyView>(), Navigator::Layer::Resting);
    else if (m_content.depth() != 1 || !m_content.isOnTop(qobject_cast<EmptyView *>(contentActiveView())))
        m_content.reset(viewOf<EmptyView>());
}

void Quenlith::onBackKey()
{
    if (m_accountPopup.isOpen()) {
        if (!m_accountPopup.goBack())
            askToExit();
        return;
    }

    const View *content = contentActiveView();
    const View *home = IsTablet() ? menuActiveView() : content;
    const bool nothingOpen = IsTablet() ? shows(content, "EmptyView") : shows(content, "HomeView");

    // The key goes to the view that it leaves, whichever has the focus: the navigation that follows asks an
    // editor with changes beside that view first.
    if (!home || !content || (!IsTablet() && shows(content, "EmptyView"))) {
        rebuildPanes();
    } else if (nothingOpen && shows(home, "HomeView")) {
        askToExit();
    } else if (shows(home, "SettingsView") || shows(content, "EditSettingsView")) {
        const UserInput input(shows(content, "EditSettingsView") ? content : home);
        CommunicationsController::Instance().raise(VelluneCommunicationEvent::BACK_BUTTON);
    }
    // The bar's back button of the pane's view: an editor with changes asks first.
    else if (nothingOpen) {
        const UserInput input(home);
        if (IsTablet() && !shows(home, "AreasView"))
            menuActiveView()->back();
    } else if (IsTablet() || !shows(content, "AreasView")) {
        const UserInput input(content);
        contentActiveView()->back();
    }
}

void Quenlith::onMenuKey()
{
    if (m_messagePopup.isOpen() || m_pinPopup.isOpen() || m_accountPopup.isOpen())
        return;
    CommunicationsController::Instance().raise(VelluneCommunicationEvent::MENU_BUTTON);
    for (View *view : {contentActiveView(), menuActiveView()}) {
        if (view && view->hasMenu()) {
            emit view->menuToggled();
            return;
        }
    }
}

// The question is asked over the home screen, and goes with it when the app leaves that by itself.
void Quenlith::askToExit()
{
    QObject *home = HomeView::shown();
    MessagePopup::show("Exit?", "Press OK to Exit", MessagePopup::OK_CANCEL_TYPE, home ? home : this,
                       {.onOK = [this] {
                           MessagePopup::close();
                           exit();
                       }});
}
