#pragma once

#include <functional>

class View;

/// Calls `onConnected` at once if the app is connected. Otherwise it starts the connection cycle, tells
/// its progress or failure in the view's strip, and calls `onConnected` after each authentication.
void whenConnected(View &view, const std::function<void()> &onConnected);
