#include "ui/views/HomeView.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/PersistenceController.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"

#include <QGuiApplication>
#include <QPointer>

namespace {

struct TabContent
{
    ViewFactory (*view)();
    ViewFactory (*editor)() = nullptr;
    const char *addCaption = nullptr;
};

/// Until a gateway is saved.
constexpr auto DEFAULT_TITLE = "Quenlith";

constexpr TabContent TABS[] = {
    {destinations::areas, destinations::newArea, "Add an Area"},
    {destinations::wizards, destinations::newWizard, "Add a Wizard"},
    {destinations::scenes, destinations::newScene, "Add a Scene"},
    {destinations::account},
};

} // namespace

HomeView::HomeView()
    : View(DEFAULT_TITLE)
{
    for (Navigator &tab : m_tabs)
        connect(&tab, &Navigator::activeViewChanged, this, &View::embeddedViewChanged);
    connect(this, &HomeView::tabChanged, this, &View::embeddedViewChanged);
}

// The tabs' navigators take their views off as they go, after this body: the home tells nothing of that,
// as its tabs are gone by then.
HomeView::~HomeView()
{
    for (Navigator &tab : m_tabs)
        disconnect(&tab, nullptr, this, nullptr);
}

HomeView *HomeView::shown()
{
    const Quenlith &app = Quenlith::Instance();
    return qobject_cast<HomeView *>(Quenlith::IsTablet() ? app.menuActiveView() : app.contentActiveView());
}

bool HomeView::isConnected() const
{
    return CommunicationsController::Instance().IsConnected();
}

// On the tablet an editor with changes beside the tabs asks first, and Cancel keeps the tab as it is.
void HomeView::selectTab(Tab tab)
{
    if (!isTablet())
        return showTab(tab);
    Quenlith::Instance().leaveChanges([view = QPointer(this), tab] {
        if (view)
            view->showTab(tab);
    });
}

void HomeView::showTab(Tab tab, bool clearsContent, bool restored)
{
    Quenlith &app = Quenlith::Instance();
    // The areas overview makes the connection, so it lives on behind the other tabs.
    if (m_tab != tab && m_tab != AREAS_TAB)
        m_tabs[m_tab].reset();
    app.home_last_tab = m_tab = tab;
    if (TABS[tab].addCaption)
        m_addCaption = TABS[tab].addCaption;

    if (isTablet() && clearsContent)
        app.replaceContentView<EmptyView>();
    if (isTablet() && tab == ACCOUNT_TAB && (clearsContent || app.ContentViewNavigator()->isResting()))
        app.replaceContentView(TABS[tab].view());
    else if (m_tabs[tab].depth() == 0)
        m_tabs[tab].reset(restored ? builtAgain(TABS[tab].view()) : TABS[tab].view());
    emit tabChanged();
}

void HomeView::add()
{
    if (const auto editor = TABS[m_tab].editor)
        Quenlith::Instance().pushContentView(editor());
}

void HomeView::manual_update()
{
    // Offline it looks for the gateway now rather than at the next look.
    if (!isConnected())
        CommunicationsController::Instance().connectToAvailableConnections();
    else if (m_tab == WIZARDS_TAB)
        CommunicationsController::Instance().getActions(true);
    else if (m_tab == SCENES_TAB)
        CommunicationsController::Instance().getScenes(true);
    else if (View *view = m_tabs[m_tab].activeView(); view && m_tab == AREAS_TAB)
        view->refresh();
}

void HomeView::openSettings()
{
    Quenlith &app = Quenlith::Instance();
    app.pushOverHome(destinations::settings());
    if (isTablet())
        app.replaceContentView<EmptyView>();
}

void HomeView::opened()
{
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::ON_COMMUNICATION_STATE_CHANGE,
                                                   this, &HomeView::onStateChange);
    CommunicationsController::Instance().subscribe(VelluneCommunicationEvent::CONNECTED_CHANGED, this,
                                                   &HomeView::connectedChanged);
    PersistenceController::Instance().subscribe(PersistenceController::CONNECTIONS_CHANGED, this,
                                                &HomeView::updateTitle);
    // What happens at home while the app is away would leave the cached lists wrong.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            CacheManager::Instance().clearAll();
    });
    // What the tablet shows beside the home screen stays, as when the home screen comes with a new layout.
    showTab(Tab(Quenlith::Instance().home_last_tab), false, isBuiltAgain());
    updateTitle();
}

void HomeView::onStateChange(const CommunicationStateChange &change)
{
    emit connectedChanged();
    updateTitle();
    if (change.State == CommunicationState::ON_AUTHENTICATIONSUCCESS)
        CommunicationsController::Instance().GetPin();
}

// The gateway that the app is connected to, or else the default one that it looks for, as saved now.
void HomeView::updateTitle()
{
    std::optional<Connection> connection =
        isConnected() ? CommunicationsController::Instance().CurrentConnection() : std::nullopt;
    if (!connection) {
        const QList<Connection> defaults = PersistenceController::Instance().loadActiveConnections();
        if (!defaults.isEmpty())
            connection = defaults.first();
    }
    setTitle(connection && !connection->ConnectionName.isEmpty() ? connection->ConnectionName
                                                                 : DEFAULT_TITLE);
}
