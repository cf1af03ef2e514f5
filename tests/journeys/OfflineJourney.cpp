#include "journeys/harness/Journey.h"

namespace {

/// The home's screens while the gateway can't be reached.
class OfflineJourney : public Journey
{};

// Nothing can reach the lamp, so its row should keep showing it as it is and not blame the device: the
// user is told that it is the connection.
TEST_P(OfflineJourney, ASwitchTappedOfflineShowsTheDeviceAsItIs)
{
    startInSampleHome();
    openArea("Living Room");
    const QString lampSwitch = "Floor lamp > toggle_button_device";
    ASSERT_TRUE(isChecked(lampSwitch));
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(500ms);
    tap(lampSwitch);
    clock.advance(60s);
    settle();
    screenshot("switch-tapped-offline");
    EXPECT_TRUE(sees("No connection active, please connect first."));
    EXPECT_TRUE(isChecked(lampSwitch));
    EXPECT_FALSE(sees("Floor lamp > retry_label"));
}

IN_BOTH_LAYOUTS(OfflineJourney);

} // namespace
