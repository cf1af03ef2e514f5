#include "ui/views/Destinations.h"

#include "ui/views/actions/ActionsView.h"
#include "ui/views/actions/EditActionView.h"
#include "ui/views/areas/AreasView.h"
#include "ui/views/settings/SecuritySettingsView.h"
#include "ui/views/settings/SettingsView.h"

ViewFactory destinations::areas()
{
    return viewOf<AreasView>();
}

ViewFactory destinations::newArea()
{
    return {};
}

ViewFactory destinations::editArea(const Area &)
{
    return {};
}

ViewFactory destinations::areaMembers(const Area &)
{
    return {};
}

ViewFactory destinations::newDevice(const Area &)
{
    return {};
}

ViewFactory destinations::editDevice(const Device &, const Area &)
{
    return {};
}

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
    return {};
}

ViewFactory destinations::newScene()
{
    return {};
}

ViewFactory destinations::security()
{
    return viewOf<SecuritySettingsView>();
}

ViewFactory destinations::account()
{
    return {};
}

ViewFactory destinations::settings()
{
    return viewOf<SettingsView>();
}

ViewFactory destinations::discovery()
{
    return {};
}
