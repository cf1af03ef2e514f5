/*
 * Start-up here is a chain of events: opened() may begin an automatic cloud login, waits for the
 * model reference, and then onModelReferenceParsed() listens for missing connections and calls
 * connectOrLoad(). The login runs beside that chain, and its success enters awaitModelReference()
 * again once the account popup closes. Area lists, cached or newly arrived, pass through
 * checkCachedAreas() into the tiles, after which the devices are fetched for the local area's
 * count. m_hasCachedAreas decides whether a list is announced in the strip. m_loggingIn and
 * m_block, once set, stay set for the life of the view.
 */
#include "ui/views/areas/AreasView.h"

#include "shared/controllers/CacheManager.h"
#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/PersistenceController.h"
#include "shared/controllers/cloud/CloudAccount.h"
#include "ui/Quenlith.h"
#include "ui/views/Destinations.h"
#include "ui/views/account/CloudAnswer.h"
#include "ui/views/areas/devices/AreaDevicesView.h"

namespace {

using Events = VelluneCommunicationEvent;

constexpr auto SIGNING_IN = "Signing in...";
constexpr auto GATEWAYS_STAY = "Your saved gateways are reached over their own addresses meanwhile.";

CommunicationsController &controller()
{
    return CommunicationsController::Instance();
}

// A recovery address that is absent, empty or the text "null" counts as missing. One missing half
// is enough: with a proper address but a cached PIN equal to QWEY_YTE the result is still true,
// and onModelReferenceParsed() then asks for both.
bool securityLooksIncomplete()
{
    const QString email = controller().RecoverEmail().value_or(QString());
    return email.isEmpty() || email == "null"
           || controller().CachedPIN() == CommunicationsController::QWEY_YTE;
}

void openGatewayList()
{
    Quenlith::Instance().pushOverHome(destinations::settings());
}

} // namespace

// All roles but devicesCount are worked out from the tile's Area, so replacing a Tile keeps them
// in step. The count is stored beside the area because the local area's number comes later, from
// the device list.
AreasView::AreasView()
    : GatewayListView("Areas", "Incorrect Gateway Password, please check and retry.")
    , m_tiles{
          {"areaId", [](const Tile &tile) { return tile.area.areaID; }},
          {"areaName", [](const Tile &tile) { return tile.area.areaName; }},
          {"picture",
           [](const Tile &tile) { return ConfigurationManager::Instance().getAreaImage(tile.area.picName); }},
          {"devicesCount", &Tile::DevicesCount},
          {"local", [](const Tile &tile) { return tile.area.areaID == Area::LOCAL_ID; }}}
{}

// Once logged in, the app reads the areas, which takes a while over a slow link.
QString AreasView::emptyText() const
{
    return controller().IsConnected() ? "Reading the areas from the gateway..."
                                      : "Your areas appear here once a gateway is connected.";
}

void AreasView::opened()
{
    // emptyText() depends on the connection alone, so this one event is enough to keep the
    // property current.
    controller().subscribe(Events::CONNECTED_CHANGED, this, &AreasView::emptyTextChanged);
    // Both security events lead to the same handler. When the two arrive together, m_block lets
    // just the first one act.
    controller().subscribe(Events::EMAIL_SEC_NOT_CONFIGURED, this, &AreasView::checkSec);
    controller().subscribe(Events::PIN_SEC_NOT_CONFIGURED, this, &AreasView::checkSec);
    // The saved gateways don't wait for the cloud, which may take its full time to answer, or none.
    if (logInAutomatically())
        strip()->showBusy(SIGNING_IN);
    // This runs whether or not a login has begun, and puts its own busy text after the sign-in
    // one. onNoConnectionConfigured() brings the sign-in text back if the login is still
    // unanswered by then.
    awaitModelReference();
}

// Returns true when this view now waits for a login, whether it sent the request itself or joined
// one that was already under way.
bool AreasView::logInAutomatically()
{
    if (controller().UserLoggedIn() || controller().UserLoggedOut())
        return false;
    PersistenceController &store = PersistenceController::Instance();
    const auto username = store.loadEncrypted(PersistenceController::CLOUD_USERNAME);
    const auto password = store.loadEncrypted(PersistenceController::CLOUD_PASS);
    Quenlith::CloudLogin &login = Quenlith::Instance().cloudLogin;
    // endLoginWait() sets Ended after success and failure alike, so a view opened later doesn't
    // repeat the attempt by itself.
    if (!username || !password || login == Quenlith::CloudLogin::Ended)
        return false;

    m_loggingIn = true;
    // The wait and both subscriptions are in place before CloudLogin() is called, so even an
    // immediate answer is received. Running out of time counts as an error with an empty message.
    m_loginWait.start([this] { onLoginError({}); }, BoundedWait::REQUEST_LIMIT);
    controller().subscribe(Events::LOGIN_SUCCESSFUL, this, &AreasView::onLoginSucceeded);
    controller().subscribe(Events::LOGIN_ERROR, this, &AreasView::onLoginError);
    // The exchange lets one view send the request: the first finds NotStarted and calls
    // CloudLogin(), while a second finds UnderWay and just listens for the same answer.
    if (std::exchange(login, Quenlith::CloudLogin::UnderWay) == Quenlith::CloudLogin::NotStarted)
        controller().CloudLogin(username, password);
    return true;
}

// Both outcomes come here first. After it, a late answer no longer reaches this view's handlers,
// so a login that timed out can't also run onLoginSucceeded().
void AreasView::endLoginWait()
{
    Quenlith::Instance().cloudLogin = Quenlith::CloudLogin::Ended;
    m_loginWait.finish();
    controller().unsubscribe(Events::LOGIN_SUCCESSFUL, this);
    controller().unsubscribe(Events::LOGIN_ERROR, this);
}

void AreasView::onLoginSucceeded()
{
    endLoginWait();
    // Subscribed before the popup is shown, so its closing can't be missed. The model reference
    // step then runs again, and with it connectOrLoad().
    CloudAccountPopup::Instance().subscribe(CloudAccountPopup::CLOSED, this, &AreasView::awaitModelReference,
                                            {.once = true});
    CloudAccountPopup::show(CloudAccountPopup::Loading);
}

void AreasView::onLoginError(const QString &message)
{
    endLoginWait();
    // Unless the service refused them, the credentials stay for the next start, and the gateways saved
    // meanwhile are reached over their own addresses.
    if (CloudAccount::hasRememberedAccount()) {
        const QString told = messageOr(message, CloudReply::NO_ANSWER) + ' ' + GATEWAYS_STAY;
        MessagePopup::show("Login error", told);
        // A login that the cloud answers later, from wherever it was asked, ends what this told.
        controller().subscribe(Events::LOGIN_SUCCESSFUL, &Quenlith::Instance(),
                               [told] {
                                   // Another popup may have replaced this one by the time the
                                   // login succeeds. Title and text must both match, so a
                                   // different message stays open.
                                   const MessagePopup &popup = MessagePopup::Instance();
                                   if (popup.isOpen() && popup.title() == "Login error"
                                       && popup.message() == told)
                                       MessagePopup::close();
                               },
                               {.once = true});
        // The strip and the current view are left alone here, because the start-up with the saved
        // gateways goes on.
        return;
    }
    // No account is remembered at this point, so the user has to enter one: the busy strip is
    // cleared and the account page opened.
    MessagePopup::show("Login error", message.isEmpty() ? "Unable to login to your account. \nPlease check "
                                                          "internet connection and retry."
                                                        : message);
    strip()->setBusyIndicatorVisible(false);
    strip()->Label({});
    strip()->hide();
    if (isTablet())
        Quenlith::Instance().replaceContentView<EmptyView>();
    Quenlith::Instance().pushOverHome(destinations::account());
}

void AreasView::awaitModelReference()
{
    strip()->showBusy("Loading device descriptions...");
    // If the reference has been parsed already, the step is run directly, since waiting for an
    // event that has passed would stall the start-up.
    if (DeviceDescriptorManager::Instance().IsModelReferenceParsed())
        onModelReferenceParsed();
    else
        ConfigurationManager::Instance().subscribe(ConfigurationManager::ON_MODEL_REFERENCE_PARSED, this,
                                                   &AreasView::onModelReferenceParsed, {.once = true});
}

void AreasView::onModelReferenceParsed()
{
    if (controller().IsConnected() && securityLooksIncomplete()) {
        controller().GetPin();
        controller().GetRecoverMail();
    }
    // Both subscriptions precede connectOrLoad(), so what it reports during the call is heard. A
    // missing configuration is handled once per subscription, an inactive connection each time.
    controller().subscribe(Events::NO_CONNECTION_CONFIGURED, this, &AreasView::onNoConnectionConfigured,
                           {.once = true});
    controller().subscribe(Events::NO_CONNECTION_ACTIVE, this, &AreasView::onNoConnectionActive);
    connectOrLoad();
}

void AreasView::load()
{
    // With the flag cleared, the next failed connection may open the gateway list again, see
    // onConnectionFailed().
    Quenlith::Instance().gatewayListDismissed = false;
    getAreasFromServer();
}

// A gateway that has been reached is looked for again from whatever is on screen.
void AreasView::onConnectionFailed()
{
    const std::optional<Connection> reached = controller().CurrentConnection();
    if (!Quenlith::Instance().gatewayListDismissed && !(reached && reached->DefaultConnection))
        openGatewayList();
}

void AreasView::onNoConnectionConfigured()
{
    if (m_loginWait.isActive())
        strip()->showBusy(SIGNING_IN);
    else
        strip()->hide();
    // This tests m_loggingIn and not the wait, so the account popup isn't offered even after the
    // automatic login has ended.
    if (!m_loggingIn)
        CloudAccountPopup::show();
}

void AreasView::onNoConnectionActive()
{
    strip()->hide();
    MessagePopup::show("Connection error", "No default connection active, please select at least one",
                       MessagePopup::OK_TYPE, this, {.onCommit = [this] {
                           if (!m_loggingIn)
                               openGatewayList();
                       }});
}

void AreasView::checkSec()
{
    if (std::exchange(m_block, true))
        return;
    // The page changes the PIN and the password, so a gateway that has a PIN asks for it first.
    PinRequestPopup::guard(this, [] {
        controller().firs_time_run = true;
        Quenlith::Instance().pushMenuView(destinations::settings());
        Quenlith::Instance().pushContentView(destinations::security());
    });
}

// Cached areas are shown at once under "Updating...", and without them the strip says
// "Loading...". A time-limited wait is begun when the call is forced or nothing is cached; an
// unforced call with cached areas begins none.
void AreasView::getAreasFromServer(bool force)
{
    controller().subscribe(Events::ON_GET_AREAS_SUCCEEDED, this, &AreasView::onAreasArrived);
    controller().subscribe(Events::ON_NEW_NODE_ADDED, this, &AreasView::preFetchDevices);

    const std::optional<QList<Area>> areas = controller().getAreas(force);
    m_hasCachedAreas = areas.has_value();
    strip()->setBusyIndicatorVisible(true);
    strip()->Label(areas ? "Updating..." : "Loading...");
    if (force || !areas)
        awaitList({"Areas_GetAreas", "Areas_GetArea"});
    if (areas)
        checkCachedAreas(*areas);
}

void AreasView::onAreasArrived(const QList<Area> &areas)
{
    // The wait must end first: checkCachedAreas() asks awaitsList() whether an answer is still
    // due, and preFetchDevices() may begin a wait of its own that ending it later would cut off.
    endListWait();
    checkCachedAreas(areas);
}

void AreasView::checkCachedAreas(const QList<Area> &areas)
{
    if (areas.isEmpty()) {
        strip()->showAlert("There are no areas configured.", 0ms);
        return;
    }
    fillAreasGroup(areas);
    // On a refresh with cached areas, the cached list is announced and the flag stays true because
    // a list is awaited. The arriving list is announced too, and unless the cache counts as old
    // the flag then turns false, so later lists fill the tiles without a notice.
    if (m_hasCachedAreas) {
        const bool expired = CacheManager::Instance().oldObject(CommunicationsController::AREAS_KEY);
        if (expired)
            strip()->showNotice("Items Updated", NOTICE_TIME);
        else if (isBuiltAgain())
            strip()->hide();
        else
            strip()->showNotice("No items updated", NOTICE_TIME);
        // The reading has been answered: later lists follow edits, whose outcomes are told where they were
        // made.
        m_hasCachedAreas = expired || awaitsList();
    }
    preFetchDevices();
}

// The rows are replaced as a whole, so the local area's count falls back to -1 each time until the
// devices have been counted again. The strip is hidden before checkCachedAreas() puts up its
// notice, not after.
void AreasView::fillAreasGroup(const QList<Area> &areas)
{
    QList<Tile> tiles;
    for (const Area &area : areas)
        tiles.append({area, area.areaID == Area::LOCAL_ID ? -1 : area.deviceCount()});
    m_tiles.setRows(tiles);
    strip()->hide();
}

// Also runs when a new node is added, so that the local count follows. Cached devices are counted
// directly; otherwise onDevicesArrived() does it when the list comes.
void AreasView::preFetchDevices()
{
    controller().subscribe(Events::ON_GET_DEVICES_SUCCEEDED, this, &AreasView::onDevicesArrived);
    if (const auto devices = controller().getDevices()) {
        updateDevicesCount(*devices);
    } else {
        strip()->showBusy("Loading Devices...");
        awaitList(CommunicationsController::DEVICE_READS);
    }
}

void AreasView::onDevicesArrived(const QList<Device> &devices)
{
    updateDevicesCount(devices);
    // While the areas themselves are still to come, the strip and the wait are theirs.
    if (m_tiles.count() > 0) {
        endListWait();
        strip()->hide();
    }
}

void AreasView::updateDevicesCount(const QList<Device> &devices)
{
    // A messenger is left out of the count: 8 devices with one among them give 7. At most one is
    // taken off, however many the list holds.
    const bool hasMessenger = std::ranges::any_of(
        devices, [](const Device &device) { return device.modelId.toLower() == "messenger"; });
    // The local area always comes first.
    m_tiles.update(0, [&](Tile &tile) { tile.DevicesCount = int(devices.size()) - (hasMessenger ? 1 : 0); });
}

// On a tablet the content pane keeps one device list: tapping the area already shown updates that
// list in place, and another area replaces it. Elsewhere a new view is pushed.
void AreasView::openArea(int index)
{
    const Tile *tile = m_tiles.at(index);
    if (!tile)
        return;
    Quenlith &app = Quenlith::Instance();
    auto *list = qobject_cast<AreaDevicesView *>(app.contentActiveView());
    if (!isTablet())
        app.pushContentView<AreaDevicesView>(tile->area);
    else if (list && list->area().areaID == tile->area.areaID)
        list->manual_update();
    else
        app.replaceContentView<AreaDevicesView>(tile->area);
}

void AreasView::deleteArea(int index)
{
    if (const Tile *tile = m_tiles.at(index)) {
        // The deletion is watched before the request goes out, by the area's id, so the forced
        // list below can show whether the area is gone.
        m_deletion.start(Events::ON_GET_AREAS_SUCCEEDED, &Area::areaID, tile->area.areaID);
        controller().remove(tile->area);
        // The popup tells the outcome; the lists that follow are no news of their own.
        m_hasCachedAreas = false;
        controller().getAreas(true);
    }
}
