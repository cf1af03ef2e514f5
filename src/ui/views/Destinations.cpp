/*
 * Ties each entry to its view class by giving back a factory made with viewOf. The headers of the
 * view classes are needed here alone, as callers such as HomeView work with ViewFactory and
 * forward-declared types.
 */
#include "ui/views/Destinations.h"

#include "ui/views/account/AccountView.h"
#include "ui/views/account/DiscoverGatewaysView.h"
#include "ui/views/actions/ActionsView.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/areas/AreaDeviceRelationView.h"
#include "ui/views/areas/AreasView.h"
#include "ui/views/areas/EditAreaView.h"
#include "ui/views/areas/devices/EditDeviceView.h"
#include "ui/views/bindings/BindingsView.h"
#include "ui/views/scenes/EditSceneView.h"
#include "ui/views/scenes/ScenesView.h"
#include "ui/views/settings/SecuritySettingsView.h"
#include "ui/views/settings/SettingsView.h"

// HomeView keeps this function's address in its TABS table, as it does for the other tabs and
// their editors. Those functions must stay without parameters, even defaulted ones, to fit the
// table's pointer type.
ViewFactory destinations::areas()
{
    return viewOf<AreasView>();
}

ViewFactory destinations::newArea()
{
    return viewOf<EditAreaView>();
}

ViewFactory destinations::editArea(const Area &area)
{
    return viewOf<EditAreaView>(area);
}

ViewFactory destinations::areaMembers(const Area &area)
{
    return viewOf<AreaDeviceRelationView>(area);
}

// Shares EditDeviceView with editDevice; the AddManually wrapper picks the way in for a device
// that does not exist yet.
ViewFactory destinations::newDevice(const Area &area)
{
    return viewOf<EditDeviceView>(EditDeviceView::AddManually{area});
}

ViewFactory destinations::editDevice(const Device &device, const Area &area)
{
    return viewOf<EditDeviceView>(device, area);
}

// Wizards are actions elsewhere in the code: HomeView refreshes this tab with getActions.
ViewFactory destinations::wizards()
{
    return viewOf<ActionsView>();
}

ViewFactory destinations::newWizard()
{
    return viewOf<EditActionView>();
}

ViewFactory destinations::scenes()
{
    return viewOf<ScenesView>();
}

ViewFactory destinations::newScene()
{
    return viewOf<EditSceneView>();
}

ViewFactory destinations::security()
{
    return viewOf<SecuritySettingsView>();
}

ViewFactory destinations::account()
{
    return viewOf<AccountView>();
}

ViewFactory destinations::settings()
{
    return viewOf<SettingsView>();
}

ViewFactory destinations::discovery()
{
    return viewOf<DiscoverGatewaysView>();
}

ViewFactory destinations::bindings(const std::shared_ptr<ExtendedDevice> &device)
{
    return viewOf<BindingsView>(device);
}
