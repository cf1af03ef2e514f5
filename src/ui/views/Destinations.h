#pragma once

#include "ui/navigation/View.h"

/// The views that the home screen leads to. An entry whose factory is empty does nothing.
namespace destinations {

ViewFactory areas();
ViewFactory newArea();
ViewFactory wizards();
ViewFactory newWizard();
ViewFactory scenes();
ViewFactory newScene();
ViewFactory account();
ViewFactory settings();

} // namespace destinations
