#include "journeys/harness/Journey.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/areas/devices/register/RegisterDevicesListView.h"

namespace {

using testing::ElementsAre;

const QString METER = "00124B0001AA0001";
const QString METER_KEY = "5A6967426565416C6C69616E63650001";
const QString DISPLAY = "00124B0001AA0002";
const QString RETRIEVAL_ERROR = "Error retriving registered devices list, please try again";

class RegistrationJourney : public Journey
{
protected:
    RegistrationJourney()
    {
        gateway.home.linkKeys = {{coordinator, METER, METER_KEY}, {coordinator, DISPLAY, "AB"}};
    }

    void openList(const QVariantMap &settings = {})
    {
        startConnected(settings);
        open<RegisterDevicesListView>(quint32(coordinator));
        finishRequests();
    }

    void deleteRow(const QString &ieee)
    {
        hold(ieee);
        tap("Delete");
        tap("Yes");
    }

    const quint16 coordinator = gateway.addDevice({.model = "Vellune SE Coordinator"}).node.address;
};

TEST_P(RegistrationJourney, RegistersADeviceAndDropsAnother)
{
    openList();
    const QString shownKey = "Key\n5A69 6742 6565 416C 6C69 616E 6365 0001";
    EXPECT_FALSE(sees(shownKey));
    tap("keys_button");
    // In groups, a line breaks only between them, and the key is never cut short.
    EXPECT_TRUE(sees(shownKey));
    EXPECT_FALSE(find(shownKey).property("truncated").toBool());
    screenshot("registered-devices");

    tap("add_button");
    type("mac_tf", "00:12:4b:00:01:aa:00:03 x");
    tap("save_btn");
    EXPECT_TRUE(sees("Invalid MAC"));
    tap("OK");
    type("key_tf", "c0-FFee");
    screenshot("register-device");

    gateway.server.faults.refuse("Node_RegisterNode");
    tap("back_button");
    tap("Yes");
    waitFor("Registration Failed");
    tap("OK");
    EXPECT_EQ(textOf("mac_tf"), "00124b0001aa0003");
    tap("save_btn");
    waitFor("Your device was registered successfully.");
    tap("OK");
    waitFor("00124b0001aa0003");
    EXPECT_EQ(gateway.home.linkKeys.last().key, "c0FFee");

    gateway.server.faults.refuse("Node_DropNode");
    deleteRow(METER);
    waitFor("There was an error deleting the device, please try again.");
    tap("OK");
    gateway.server.forgetRequests();
    deleteRow(DISPLAY);
    waitUntilGone(DISPLAY);
    clock.advance(30s);
    EXPECT_TRUE(sees("Registered device deleted."));
    EXPECT_TRUE(sees(METER));
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Node_DropNode", "Node_GetApsLinkKeyTable"));
}

// The form starts empty: what either field holds, the user wrote.
TEST_P(RegistrationJourney, LeavingWhatWasWrittenInEitherFieldAsks)
{
    openList();
    for (const QString field : {"", "mac_tf", "key_tf"}) {
        SCOPED_TRACE(field.toStdString());
        tap("add_button");
        if (!field.isEmpty())
            type(field, "00124b");
        tap("back_button");
        EXPECT_EQ(app->messagePopup()->isQuestion(), !field.isEmpty());
        if (!field.isEmpty())
            tap("No");
        finishRequests();
        EXPECT_TRUE(sees("add_button"));
        EXPECT_FALSE(sees("mac_tf"));
    }
}

TEST_P(RegistrationJourney, AnUnreadableTableIsNotAnEmptyOneAndALateOneIsShown)
{
    gateway.server.faults.answer("Node_GetApsLinkKeyTable", {"0"}, sim::ALWAYS);
    openList();
    gateway.server.sendSignal("Node_GetApsLinkKeyRsp", {"1", "not JSON"});
    waitFor(RETRIEVAL_ERROR, 1s);
    EXPECT_FALSE(sees("No registered devices"));

    // No table in time is a silence.
    open<RegisterDevicesListView>(quint32(coordinator));
    clock.advance(7s);
    EXPECT_FALSE(isEnabled("devices_list"));
    waitFor(BoundedWait::NO_ANSWER, 2s);
    EXPECT_FALSE(sees(RETRIEVAL_ERROR));
    gateway.server.sendSignal("Node_GetApsLinkKeyRsp", {"1", R"({"keys": []})"});
    // The empty page says it, and the strip does not say it again.
    waitFor("No registered devices");
    EXPECT_FALSE(sees("There are no devices registered"));
    screenshot("registered-devices-empty");
}

// A read of the table that meets silence is told as such, not as an error of the gateway's.
TEST_P(RegistrationJourney, ATableThatMeetsSilenceIsNoError)
{
    gateway.server.faults.drop("Node_GetApsLinkKeyTable");
    startConnected();
    open<RegisterDevicesListView>(quint32(coordinator));
    waitFor(BoundedWait::NO_ANSWER, 9s);
    EXPECT_FALSE(sees(RETRIEVAL_ERROR));
    clock.advance(BoundedWait::LIMIT);
    EXPECT_FALSE(sees(RETRIEVAL_ERROR));
    EXPECT_TRUE(sees(BoundedWait::NO_ANSWER));
}

// Frozen, the gateway deletes the device when it goes on. Its silence is told once, as such, and the table
// read once the gateway is heard from shows the device gone.
TEST_P(RegistrationJourney, ADeletionThatIsAnsweredLateEndsWithItsOutcome)
{
    openList();
    gateway.server.freeze();
    deleteRow(METER);
    clock.advance(27s);
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    EXPECT_EQ(app->messagePopup()->message(), AwaitedAnswer::text("removal"));
    tap("OK");
    clock.advance(10s);
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_TRUE(sees(METER));

    gateway.server.thaw();
    waitUntilGone(METER, 5s);
    EXPECT_TRUE(sees(DISPLAY));
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

TEST_P(RegistrationJourney, ADeletionWithoutALinkSendsNothingAndSaysSo)
{
    openList();
    loseTheGateway();
    deleteRow(METER);
    EXPECT_EQ(app->messagePopup()->title(), "Not connected");
    EXPECT_EQ(app->messagePopup()->message(), "Nothing was sent. Please connect to a Gateway.");
    tap("OK");
    gateway.server.setOnline(true);
    waitUntil([] { return communications().IsConnected(); }, 15s);
    finishRequests();
    EXPECT_THAT(sent("Node_DropNode"), testing::IsEmpty());
    EXPECT_TRUE(sees(METER));
}

// Neither the registration nor the table read after it are answered in the silence. The gateway carries the
// registration out when it goes on, and the table read once it is heard from shows it.
TEST_P(RegistrationJourney, ARegistrationMadeInASilenceEndsOnceTheGatewayHoldsIt)
{
    openList();
    tap("add_button");
    type("mac_tf", "00124b0001aa0003");
    type("key_tf", "c0FFee");
    gateway.server.freeze();
    tap("save_btn");
    clock.advance(27s);
    EXPECT_TRUE(sees(AwaitedAnswer::text("registration")));
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    EXPECT_TRUE(sees("mac_tf"));
    gateway.server.thaw();

    waitUntilGone("mac_tf", 5s);
    EXPECT_FALSE(app->messagePopup()->isOpen());
    waitFor("00124b0001aa0003", 5s);
    EXPECT_EQ(gateway.home.linkKeys.last().key, "c0FFee");
}

TEST_P(RegistrationJourney, OnlyTheConfiguredCodeOffersTheLookUp)
{
    openList();
    tap("add_button");
    type("key_tf", "7");
    press(Qt::Key_Backspace);
    EXPECT_FALSE(sees("lookup_btn"));

    openList({{"registration/lookup_code", "731"},
              {"registration/mac_key_data", QStringList{DISPLAY, "AB", METER, METER_KEY}}});
    tap("add_button");
    type("key_tf", "1731");
    EXPECT_FALSE(sees("lookup_btn"));
    type("key_tf", "731");
    tap("lookup_btn");
    EXPECT_EQ(textOf("key_tf"), "731");
    type("mac_tf", METER.toLower());
    tap("lookup_btn");
    EXPECT_EQ(textOf("key_tf"), METER_KEY);
}

// The coordinator keeps one key an address, so a second registration of one would lose the first key.
TEST_P(RegistrationJourney, RegisteringAnAddressAgainAsksBeforeItsKeyIsReplaced)
{
    openList();
    tap("add_button");
    type("mac_tf", METER.toLower());
    type("key_tf", "C0FFEE");
    gateway.server.forgetRequests();
    tap("save_btn");
    EXPECT_EQ(app->messagePopup()->title(), "Device already registered");
    EXPECT_EQ(app->messagePopup()->message(),
              "The device " + METER
                  + " is already registered. Registering it again replaces its "
                    "key. Do you want to replace it?");
    tap("No");
    finishRequests();
    EXPECT_THAT(gateway.server.methods(), testing::IsEmpty());
    EXPECT_EQ(gateway.home.linkKeys.first().key, METER_KEY);
    EXPECT_EQ(textOf("key_tf"), "C0FFEE");

    tap("save_btn");
    tap("Yes");
    waitFor("Your device was registered successfully.");
    tap("OK");
    waitFor("add_button");
    ASSERT_EQ(gateway.home.linkKeys.size(), 2);
    EXPECT_EQ(gateway.home.linkKeys.last().ieee, METER.toLower());
    EXPECT_EQ(gateway.home.linkKeys.last().key, "C0FFEE");

    // An address that the table lacks asks nothing.
    tap("add_button");
    type("mac_tf", "00124B0001AA0003");
    type("key_tf", "AB");
    tap("save_btn");
    EXPECT_FALSE(app->messagePopup()->isQuestion());
    waitFor("Your device was registered successfully.");
}

IN_BOTH_LAYOUTS(RegistrationJourney);

} // namespace
