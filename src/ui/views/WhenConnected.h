#pragma once

#include <functional>

class View;

/// Calls `onConnected` at once if the app is connected, and again after each later authentication.
/// Otherwise it starts the connection cycle, tells its progress or failure in the view's strip, and calls
/// `onConnected` after each authentication. With no gateway to connect to it says so, and the OK of that
/// message calls `onNoGateway`.
void whenConnected(View &view, const std::function<void()> &onConnected,
                   const std::function<void()> &onNoGateway = {});
