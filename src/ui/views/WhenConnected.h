#pragma once

#include <functional>

class View;

/// Calls `onConnected` at once if the app is connected, and otherwise starts the connection cycle. Either
/// way, the view's strip tells how the connection is getting on from then on, and `onConnected` is called
/// again after each authentication. With no gateway to connect to it says so, and the OK of that message
/// calls `onNoGateway`.
void whenConnected(View &view, const std::function<void()> &onConnected,
                   const std::function<void()> &onNoGateway = {});
