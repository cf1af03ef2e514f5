#include "ui/views/Destinations.h"

ViewFactory destinations::areas()
{
    return {};
}

ViewFactory destinations::newArea()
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

ViewFactory destinations::account()
{
    return {};
}

ViewFactory destinations::settings()
{
    return {};
}
