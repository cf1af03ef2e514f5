#include "ui/views/Destinations.h"

#include "ui/views/areas/AreasView.h"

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
    return {};
}

ViewFactory destinations::newWizard()
{
    return {};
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
    return {};
}

ViewFactory destinations::account()
{
    return {};
}

ViewFactory destinations::settings()
{
    return {};
}
