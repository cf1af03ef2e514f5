#pragma once

/// A restart that the user asks of the gateway or of one of its radios. The gateway may go before its
/// answer does, so a silence leaves the outcome unknown and is told with `AwaitedAnswer`'s texts for a
/// restart; a refusal is told at once, and the link stays.
namespace GatewayRestart {

/// The word for it in `AwaitedAnswer::text`.
inline constexpr char CHANGE[] = "restart";
inline constexpr char REFUSED[] = "The gateway did not confirm the restart, please try again.";
/// It answered, but was not heard from again within the limit.
inline constexpr char NOT_BACK[] = "The gateway has not come back after the restart, please check it.";

/// Restarts the whole gateway behind a busy popup, and runs to its end whether or not the page that asked
/// stays. Once the gateway has taken the request, the app leaves the link for the time of the restart, goes
/// home and connects again, and tells where, if the saved connection has followed new network settings. A
/// restart already awaited is not asked for again.
void reboot();

} // namespace GatewayRestart
