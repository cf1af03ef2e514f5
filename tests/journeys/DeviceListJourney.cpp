#include "journeys/harness/Journey.h"
#include "simulator/devices/zigbee/Dimmer.h"

using testing::ElementsAre;

namespace {

class DeviceListJourney : public Journey
{};

TEST_P(DeviceListJourney, TheDevicesFollowTheirRowsAndTheRowsTheirDevices)
{
    startInSampleHome();
    auto &lamp = gateway.device<sim::Switch>("Floor lamp");
    auto &light = gateway.device<sim::Dimmer>("Ceiling light");
    openArea("Living Room");
    EXPECT_THAT(texts("Ceiling light"), ElementsAre("Ceiling light", "70%"));
    EXPECT_THAT(texts("Floor lamp"), ElementsAre("Floor lamp", "On"));
    screenshot("device-list");

    tap("Floor lamp > toggle_button_device");
    EXPECT_FALSE(isEnabled("Floor lamp > toggle_button_device"));
    waitFor("Floor lamp > Off");
    EXPECT_FALSE(lamp.isOn());
    EXPECT_TRUE(isEnabled("Floor lamp > toggle_button_device"));

    slide("Ceiling light", 0.2);
    waitFor("Ceiling light > 20%");
    EXPECT_EQ(light.level(), 51);

    lamp.setOn(true);
    light.setLevel(255);
    EXPECT_TRUE(isChecked("Floor lamp > toggle_button_device"));
    EXPECT_EQ(find("Ceiling light > slider").property("value"), 100);
}

IN_BOTH_LAYOUTS(DeviceListJourney);

} // namespace
