/*
 * Drives the settings pages of the sample home's coordinators, router, modem and radios, and
 * checks how they tell waits, refusals, silences and lost links. The fixture starts the app in the
 * sample home; a test then opens a device's settings, sets faults on the simulated gateway, taps,
 * and compares the page with the gateway's radio state and its log of requests. Faults set before
 * a page opens hit the requests that the page sends by itself, those set later hit the command
 * under test, so their place in a test matters. Tests that count requests clear the log just
 * before the taps they count.
 */
#include "journeys/harness/Journey.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/SampleHome.h"
#include "ui/components/BoundedWait.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/GatewayRestart.h"

#include <QGuiApplication>
#include <QTextLayout>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

/// The glyphs of a text as a label shapes it, all on one line.
QList<quint32> glyphsOf(const QString &text, const QFont &font)
{
    // Keeps glyph indexes without their positions, so the results for parts of a text can be
    // joined and compared with the result for the whole.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    // One line can fall into several runs, for instance where a fallback font steps in, so all of
    // them are collected in order.
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

class CoordinatorsJourney : public Journey
{
protected:
    // The app is already running when a test body begins, so faults set in a body leave the
    // start-up alone.
    CoordinatorsJourney() { startInSampleHome(); }

    void openSettings(const QString &name)
    {
        openDevice(name);
        tap("settings_btn");
        // The page sends requests as it opens; with these finished, a test reads settled fields
        // and its faults aren't used up by them.
        finishRequests();
    }

    // Checks the title before tapping, so an unexpected popup is reported even though its button
    // is tapped all the same.
    void answer(const QString &button, const QString &title)
    {
        EXPECT_EQ(app->messagePopup()->title(), title);
        tap(button);
        finishRequests();
    }

    // The gateway's own state: tests read it to learn what really happened, and set it before a
    // page opens to choose what the page finds.
    sim::Radio &radio() { return gateway.settings.radio; }

    void expectClearingTold(const QString &device, const QString &question, const QString &progress)
    {
        openSettings(device);
        // Held from before the reset, so that the strip checked throughout is that of the page
        // which sent it.
        View &view = *app->contentActiveView();
        // Both forms of the reset are delayed, so the caller needn't know which one a page sends.
        for (const char *method : {"Sys_Reset", "Sys_Reset_Ext"})
            gateway.server.faults.delay(method, 3s);
        tap("hard_reset");
        EXPECT_EQ(app->messagePopup()->title(), question);
        tap("Yes");
        // One second into the three of the delay, the wait must be showing; the 4 s allowed below
        // cover the rest.
        clock.advance(1s);
        EXPECT_TRUE(view.strip()->isBusy());
        EXPECT_EQ(view.strip()->text(), progress);
        screenshot(QString(device).toLower().replace(u' ', u'-') + "-clearing");

        waitUntil([&] { return !view.strip()->isBusy(); }, 4s);
        EXPECT_FALSE(view.strip()->isAlert());
        EXPECT_EQ(view.strip()->text(), "All settings have been cleared.");
        // On a phone the settings cover the overview, which has to come back before its areas can
        // be looked at.
        if (!isTablet())
            app->popToHome();
        waitUntilGone("Living Room", 5s);
    }
};

TEST_P(CoordinatorsJourney, TheSampleHomeKeepsItsMainCoordinator)
{
    openArea();
    showDevice("Power-line modem");
    EXPECT_EQ(DeviceDescriptorManager::Instance().MainCoordinatorDeviceAddress(), sim::SAMPLE_COORDINATOR);
}

TEST_P(CoordinatorsJourney, HexadecimalNumbersAreDrawnAsTyped)
{
    openSettings("Gateway");
    tap("query_btn");
    waitFor("Ping Response");
    screenshot("ping-response");

    static const QRegularExpression NUMBER("0x[0-9A-F]+");
    // Two fixed samples, one of them without hexadecimal digits, join those found in the real
    // message.
    QStringList numbers{"0x8F", "1100x720"};
    for (auto found = NUMBER.globalMatch(app->messagePopup()->message()); found.hasNext();)
        numbers += found.next().captured();
    // Two entries are there from the start, so more than two proves that the message gave at least
    // one.
    ASSERT_THAT(numbers, SizeIs(testing::Gt(2)));
    // Each weight can come from a font face of its own, with its own substitutions.
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold}) {
        QFont font = QGuiApplication::font();
        font.setWeight(weight);
        for (const QString &number : numbers) {
            // For "0x8F" this is 1, which splits the text into "0", "x" and "8F".
            const qsizetype x = number.indexOf(u'x');
            // If shaping swapped the x between digits for another glyph, the whole would differ
            // from its separately shaped parts.
            EXPECT_EQ(glyphsOf(number, font), glyphsOf(number.left(x), font) + glyphsOf("x", font)
                                                  + glyphsOf(number.mid(x + 1), font))
                << number.toStdString() << " at weight " << weight;
        }
        // Two characters drawn as one glyph show that contextual shaping as such is still on.
        EXPECT_THAT(glyphsOf("->", font), SizeIs(1)) << "the font's other contextual forms stay";
    }
}

TEST_P(CoordinatorsJourney, ClearingEmptiesTheHomeAndTheNetworkStartsOnTheChannelTyped)
{
    openSettings("Gateway");
    EXPECT_EQ(textOf("detail_ntwk"), "Network Started");
    EXPECT_EQ(textOf("channel_tf"), "15");
    // A network that is already running can't be started again.
    EXPECT_FALSE(isEnabled("start_ntwk_btn"));
    screenshot("coordinator");

    tap("hard_reset");
    answer("No", "Clear Data");
    // Answering No must leave the radio as it was.
    EXPECT_TRUE(radio().started);
    tap("hard_reset");
    answer("Yes", "Clear Data");
    EXPECT_FALSE(radio().started);
    EXPECT_EQ(textOf("detail_ntwk"), "Network Stopped");
    EXPECT_FALSE(isEnabled("device_discovery"));
    // The gateway's own model is checked, as the page could look cleared without it.
    EXPECT_EQ(gateway.findDevice("Floor lamp"), nullptr);
    // Sizes can't be negative, so a sum of zero means that both lists are empty.
    EXPECT_EQ(gateway.home.areas.size() + gateway.home.wizards.size(), 0);
    clock.advance(2s);
    EXPECT_FALSE(sees("Living Room"));

    // What a start asks for is told before it is sent, wherever the field shows another number.
    gateway.server.forgetRequests();
    // An empty field blocks the start without a note, unlike text that isn't a number.
    type("channel_tf", "");
    EXPECT_FALSE(isEnabled("start_ntwk_btn"));
    EXPECT_FALSE(sees("channel_note"));
    // What isn't a number is kept as typed, and the note says why nothing starts.
    for (const char *text : {"x", "1e3", "1.5"}) {
        type("channel_tf", text);
        EXPECT_EQ(textOf("channel_tf"), text);
        EXPECT_FALSE(isEnabled("start_ntwk_btn")) << text;
        EXPECT_EQ(textOf("channel_note"), "A channel is a whole number from 11 to 26.") << text;
    }
    // The second value is the channel that the note must name, and 0 means no note: 5 is raised to
    // 11, 15 stays, 30 is lowered to 26. The last entry stays in the field for the steps that
    // follow.
    for (const auto &[typed, used] : {std::pair("5", 11), std::pair("15", 0), std::pair("30", 26)}) {
        type("channel_tf", typed);
        if (used)
            EXPECT_EQ(textOf("channel_note"),
                      QString("Channels run from 11 to 26, so the network starts on channel %1.").arg(used));
        else
            EXPECT_FALSE(sees("channel_note")) << typed;
    }
    screenshot("coordinator-channel-note");
    // Typing and its notes must not have started anything.
    EXPECT_THAT(gateway.server.methods(), Not(Contains("Nwk_Start_Ext")));
    // An answer about the radio arrives while 30 stands in the field, and must not overwrite what
    // the user typed.
    communications().pingController(0, true);
    finishRequests();
    EXPECT_EQ(textOf("channel_tf"), "30");
    EXPECT_TRUE(sees("channel_note"));

    // Unanswered, the start may still be carried out: it is no failure, and the radio is asked again.
    gateway.server.faults.drop("Nwk_Start_Ext");
    // The dropped start is told as unanswered, and the failure message must stay away.
    tap("start_ntwk_btn");
    waitFor(AwaitedAnswer::text("network start"));
    EXPECT_FALSE(sees("The network could not be started, please try again."));
    tap("OK");
    finishRequests();

    // Here the gateway does answer, and its answer counts as a failure, so the other message is
    // due.
    gateway.server.faults.answer("Nwk_Start_Ext", {"1", "0", "0", "0"});
    tap("start_ntwk_btn");
    waitFor("The network could not be started, please try again.");
    EXPECT_EQ(textOf("detail_ntwk"), "Network Stopped");
    // The channel asked for, not the number typed beyond the range.
    EXPECT_EQ(textOf("channel_tf"), "26");
    EXPECT_FALSE(sees("channel_note"));
    screenshot("coordinator-stopped");

    // Both faults are used up by now, so this third start reaches the radio.
    tap("start_ntwk_btn");
    waitUntil([&] { return textOf("detail_ntwk") == "Network Started"; });
    EXPECT_EQ(app->contentActiveView()->strip()->text(), "Network Started");
    // The gateway was given 26, the bound that the note announced, and not the 30 that was typed.
    EXPECT_EQ(radio().channel, 26);
    EXPECT_EQ(textOf("channel_tf"), "26");
}

TEST_P(CoordinatorsJourney, ADeviceJoinsDuringADiscovery)
{
    openSettings("Gateway");
    // Above the range, the warning comes with the typing, and its OK puts 254 in the field.
    type("discover_time_tf", "300");
    answer("OK", "Warning");
    EXPECT_EQ(textOf("discover_time_tf"), "254");
    // Below the range is told as it is typed, as above it is, and the OK puts the bound in its place.
    for (const char *typed : {"0", "-3"}) {
        type("discover_time_tf", typed);
        EXPECT_EQ(app->messagePopup()->message(),
                  "The minimum time allowed for discovering devices is 1 second");
        answer("OK", "Warning");
        EXPECT_EQ(textOf("discover_time_tf"), "1") << typed;
    }
    // What isn't a number is kept as typed, and refused on the start: nothing is asked or sent.
    gateway.server.forgetRequests();
    for (const char *typed : {"4a5", "1e3", "+5"}) {
        type("discover_time_tf", typed);
        EXPECT_EQ(textOf("discover_time_tf"), typed);
        tap("device_discovery");
        EXPECT_EQ(app->messagePopup()->message(),
                  "The time allowed for discovering devices is a whole number of seconds, from 1 to 254.")
            << typed;
        answer("OK", "Warning");
    }
    // Anything queued by the refused taps would go out here, so the empty log below means
    // something.
    finishRequests();
    EXPECT_THAT(sent("Node_PermitJoin"), IsEmpty());
    // The empty field shows 250 in its place, and the question must name that same time.
    type("discover_time_tf", "");
    EXPECT_TRUE(sees("discover_time_tf > 250"));
    tap("device_discovery");
    EXPECT_THAT(app->messagePopup()->message().toStdString(), testing::HasSubstr("250 seconds"));
    answer("No", "Device Discovery");

    const qsizetype before = gateway.devices().size();
    type("discover_time_tf", "45");
    tap("device_discovery");
    answer("Yes", "Device Discovery");
    // The label of the countdown starts from the time typed; after 5 s it must read 45 - 5 = 40.
    EXPECT_EQ(textOf("discover_time_lb"), "45");
    clock.advance(5s);
    EXPECT_EQ(textOf("discover_time_lb"), "40");
    // The simulated gateway lets one device join within these 5 s.
    EXPECT_EQ(gateway.devices().size(), before + 1);
    // The newest device is looked up in the app by its address, so the message is checked against
    // the name that the app itself gives it.
    const std::optional<Device> joined = communications().getDevice(gateway.devices().last()->node.address);
    ASSERT_TRUE(joined);
    EXPECT_TRUE(sees(joined->deviceName + " has joined the network."));
    screenshot("coordinator-discovery");

    tap("Stop Discovery");
    answer("Yes", "Device Discovery in Progress");
    EXPECT_FALSE(gateway.isJoiningPermitted());

    // With this saved, the next tap opens the network with no question to answer.
    PersistenceController::Instance().save(PersistenceController::DISC_NOTIFY, "yes");
    tap("Start Discovery");
    waitUntil([&] { return gateway.isJoiningPermitted(); });
    // A restart closes the network to new devices, and the page must follow by showing its field
    // in place of the countdown.
    tap("soft_reset");
    waitUntil([&] { return !gateway.isJoiningPermitted(); });
    EXPECT_TRUE(sees("discover_time_tf"));
    EXPECT_TRUE(radio().started);
}

TEST_P(CoordinatorsJourney, QueriesAndUpgradesReportWhatTheGatewayAnswered)
{
    openDevice("Energy coordinator");
    // Has to come before the tap that opens the page, since the page's own first ping is the one
    // to lose.
    gateway.server.faults.drop("Sys_Ping_Ext");
    tap("settings_btn");
    EXPECT_EQ(app->contentActiveView()->title(), "SE Coordinator");
    EXPECT_FALSE(isEnabled("query_btn"));
    waitFor(BoundedWait::NO_ANSWER);
    // The silence may have cost the link as well, so the query waits for both the link and its
    // button.
    waitUntil([&] { return communications().IsConnected() && isEnabled("query_btn"); });
    tap("query_btn");
    waitFor("Ping Response");
    EXPECT_TRUE(app->messagePopup()->message().contains("\nversion:0x"));
    tap("OK");

    // Used up by one request: the first round ends in "Error", the second in "Upgrade".
    gateway.server.faults.refuse("Sys_OTAUpgrade");
    for (const char *verdict : {"Error", "Upgrade"}) {
        tap("get_ota");
        answer("Yes", "Coordinator Upgrade");
        answer("OK", verdict);
    }

    // Turned down before anything is sent, which the log below confirms by holding the second
    // address alone.
    type("url_ota_ti", "HTTP://EXAMPLE.COM/A");
    tap("get_url_ota");
    answer("OK", "Missing URL");
    type("url_ota_ti", "http://my-host.example.com/a.ota");
    tap("get_url_ota");
    answer("Yes", "Confirmation");
    answer("OK", "Upgrade");
    EXPECT_THAT(sent("Sys_LoadOTAImageFromUrl"),
                ElementsAre(ElementsAre("http://my-host.example.com/a.ota")));

    tap("notify_ota");
    finishRequests();
    tap("invalidate_ota");
    finishRequests();
    // An assertion that stops the test, because both entries are indexed next.
    ASSERT_EQ(sent("Sys_RAWMsg").size(), 2);
    // Both commands go out through the same method, so their arguments are what tells them apart.
    EXPECT_NE(sent("Sys_RAWMsg")[0], sent("Sys_RAWMsg")[1]);
    screenshot("coordinator-firmware");
}

// Each firmware command shows that it waits, tells a refusal at once and a silence as such, and sends
// nothing without a link.
TEST_P(CoordinatorsJourney, FirmwareCommandsTellTheirWaitAndTheirOutcome)
{
    // One row for each firmware button, with a null pointer where the command asks nothing or
    // reports no success.
    struct Command
    {
        const char *button;
        const char *question; ///< Asked before it is sent, if at all.
        const char *method;
        const char *busy;
        const char *refusal;
        const char *accepted; ///< The title of what tells that the gateway took it, if anything does.
        QString silence;
    };
    const Command commands[] = {
        {"notify_ota", nullptr, "Sys_RAWMsg", "Notifying the devices of the upgrade...",
         "The gateway could not notify the devices of the upgrade, please try again.", nullptr,
         AwaitedAnswer::text()},
        {"invalidate_ota", nullptr, "Sys_RAWMsg", "Invalidating the upgrade...",
         "The gateway could not invalidate the upgrade, please try again.", nullptr, AwaitedAnswer::text()},
        {"get_ota", "Coordinator Upgrade", "Sys_OTAUpgrade",
         "Asking the gateway to upgrade the Coordinator...",
         "The upgrade of the Coordinator could not be started.", "Upgrade", AwaitedAnswer::text("upgrade")},
        {"get_url_ota", "Confirmation", "Sys_LoadOTAImageFromUrl",
         "Asking the gateway to upgrade the Coordinator...",
         "The upgrade of the Coordinator could not be started.", "Upgrade", AwaitedAnswer::text("upgrade")},
    };
    const auto told = [&](const QString &title, const QString &text) {
        EXPECT_EQ(app->messagePopup()->title(), title);
        EXPECT_TRUE(sees(text)) << text.toStdString();
        tap("OK");
    };
    openSettings("Energy coordinator");
    // Typed once for the last row; the other commands don't use it.
    type("url_ota_ti", "http://my-host.example.com/a.ota");
    for (const Command &command : commands) {
        SCOPED_TRACE(command.button);
        const auto send = [&] {
            tap(command.button);
            if (command.question)
                answer("Yes", command.question);
            finishRequests();
        };
        // Four rounds follow for each command: a late answer, a refusal, a silence and a missing
        // link.
        gateway.server.faults.delay(command.method, 2s);
        send();
        EXPECT_TRUE(sees(command.busy));
        clock.advance(2s);
        finishRequests();
        EXPECT_FALSE(sees(command.busy));
        // Commands that report success leave a popup to close. After that none may be open, which
        // also proves that the others raised none.
        if (command.accepted)
            tap("OK");
        EXPECT_FALSE(sees("message_popup"));

        gateway.server.faults.refuse(command.method);
        send();
        told("Error", command.refusal);
        // The wait must end with a refusal too, not only with a success.
        EXPECT_FALSE(sees(command.busy));

        gateway.server.faults.drop(command.method);
        send();
        clock.advance(BoundedWait::LIMIT);
        told(AwaitedAnswer::TITLE, command.silence);
        EXPECT_FALSE(sees(command.busy));
        // The silence may have dropped the link; it has to be up again so that the next step is
        // what closes it.
        waitUntil([&] { return communications().IsConnected(); });

        // Counted instead of cleared, as the comparison below is with the same log.
        const qsizetype sentBefore = sent(command.method).size();
        communications().closeConnection();
        // Tapped without answering a question: with no link, the refusal comes in place of the
        // question.
        tap(command.button);
        told("Not connected", "Nothing was sent. Please connect to a Gateway.");
        EXPECT_EQ(sent(command.method).size(), sentBefore);
        // The next command starts with a delayed answer and needs a working link for it.
        communications().connectToAvailableConnections();
        waitUntil([&] { return communications().IsConnected(); });
        finishRequests();
    }
}

TEST_P(CoordinatorsJourney, AnUpgradeThatMeetsSilenceIsToldAsSuch)
{
    openSettings("Gateway");
    // A freeze silences the gateway as a whole, where a drop would lose a single method's request.
    gateway.server.freeze();
    tap("get_ota");
    answer("Yes", "Coordinator Upgrade");
    clock.advance(27s);
    EXPECT_TRUE(sees(AwaitedAnswer::text("upgrade")));
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
}

TEST_P(CoordinatorsJourney, WithoutALinkAnUpgradeFailsAndTheViewConnectsAgain)
{
    openSettings("Gateway");
    type("url_ota_ti", "example.com/a.ota");
    tap("get_url_ota");
    // The link goes while the question is open, so the page has to look at it again on the Yes.
    communications().closeConnection();
    answer("Yes", "Confirmation");
    answer("OK", "Not connected");

    // Nothing reconnects by hand here: the query itself has to bring the link back.
    tap("query_btn");
    waitFor("Ping Response");
}

TEST_P(CoordinatorsJourney, ADiscoveryWithoutALinkIsRefusedUntilTheLinkIsBack)
{
    openSettings("Meridel radio");
    type("discover_time_tf", "45");
    communications().closeConnection();
    tap("device_discovery");
    // This page writes its title with a small d in "discovery", unlike the coordinator's page.
    answer("Yes", "Device discovery");
    waitFor("Gateway offline, check connections.");
    communications().connectToAvailableConnections();
    waitUntilGone("Gateway offline, check connections.");
}

TEST_P(CoordinatorsJourney, ARouterIsPolledUntilItJoins)
{
    // Set before the page opens, since the page shows the state that it reads on opening.
    radio().started = false;
    openSettings("Annex router");
    EXPECT_EQ(textOf("detail_ntwk"), "Network Not Joined");
    EXPECT_EQ(textOf("channel_tf"), "-");
    EXPECT_FALSE(isEnabled("channel_tf"));
    screenshot("router");

    gateway.server.forgetRequests();
    // Loses one start, so the router never joins and the poll runs until it gives up.
    gateway.server.faults.drop("Nwk_Start_Ext");
    tap("Join Network");
    waitUntil([&] { return app->messagePopup()->isOpen(); }, 4min);
    answer("OK", "Router not joined");
    // The pings are the poll itself; fewer than ten would mean that it gave up early.
    EXPECT_GE(sent("Sys_Ping_Ext").size(), 10);

    // The drop is used up, so this start goes through and the poll ends in success.
    tap("Join Network");
    waitFor("Network Joined");
    // A poll still running after the join would raise its "Router not joined" popup in this time,
    // as the first attempt did.
    clock.advance(4min);
    EXPECT_FALSE(app->messagePopup()->isOpen());
}

TEST_P(CoordinatorsJourney, ARoutersClearingShowsOnlyWhatTheGatewayConfirmed)
{
    openSettings("Annex router");
    ASSERT_EQ(textOf("detail_ntwk"), "Network Joined");
    const QString channel = textOf("channel_tf");
    // Checked after the refusal, during the wait and after the silence: none of these confirms a
    // reset, so the page must not change.
    const auto showsJoined = [&] {
        EXPECT_EQ(textOf("detail_ntwk"), "Network Joined");
        EXPECT_EQ(textOf("channel_tf"), channel);
        EXPECT_FALSE(isEnabled("start_ntwk_btn"));
    };

    gateway.server.faults.refuse("Sys_Reset_Ext");
    tap("hard_reset");
    answer("Yes", "Clear Data");
    EXPECT_TRUE(sees("The gateway did not confirm the reset, please try again."));
    tap("OK");
    showsJoined();

    // Frozen: the gateway wipes the home long after the link has given up on the request.
    gateway.server.faults.delay("Sys_Reset_Ext", 45s);
    tap("hard_reset");
    // Tapped directly, because `answer` would go on to finish requests while the wait itself is to
    // be looked at.
    tap("Yes");
    clock.advance(1s);
    EXPECT_TRUE(sees("Clearing Settings..."));
    screenshot("router-clearing");
    showsJoined();
    waitFor(AwaitedAnswer::text("reset"));
    EXPECT_EQ(app->messagePopup()->title(), AwaitedAnswer::TITLE);
    screenshot("router-clearing-unanswered");
    tap("OK");
    showsJoined();

    // Its late answer is enough to have everything read again: the link never dropped.
    clock.advance(40s);
    // The 40 s just passed, with the time already spent waiting, go beyond the 45 s of the delay,
    // so the reset has now been carried out.
    EXPECT_FALSE(radio().started);
    waitUntil([&] { return textOf("detail_ntwk") == "Network Not Joined"; });
    // A list that isn't there counts as two areas, so the wait goes on until one has really been
    // read with a single area in it.
    waitUntil([&] { return communications().getAreas().value_or(QList<Area>(2)).size() == 1; });
    EXPECT_TRUE(isEnabled("start_ntwk_btn"));

    // Clearing a home that is already empty must end without a popup.
    tap("hard_reset");
    answer("Yes", "Clear Data");
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_EQ(textOf("detail_ntwk"), "Network Not Joined");
}

TEST_P(CoordinatorsJourney, LeavingARoutersViewEndsItsPoll)
{
    radio().started = false;
    openSettings("Annex router");
    // With the start lost, the poll is still running when the page is left after a minute.
    gateway.server.faults.drop("Nwk_Start_Ext");
    tap("Join Network");
    clock.advance(1min);
    tap("back_button");
    // Long enough for an abandoned poll to reach its limit and show its popup over another page.
    clock.advance(4min);
    finishRequests();
    EXPECT_FALSE(app->messagePopup()->isOpen());
    EXPECT_FALSE(radio().started);
}

TEST_P(CoordinatorsJourney, AModemOpensWithoutStartingTheNetwork)
{
    // A stopped radio makes it visible if opening this page, or its discovery, starts the network.
    radio().started = false;
    openSettings("Power-line modem");
    for (const char *group : {"channel_container", "soft_reset", "get_ota", "get_url_ota", "notify_ota"})
        EXPECT_FALSE(sees(group)) << group;
    EXPECT_TRUE(sees("Query The PLM"));
    screenshot("modem");

    // Refused once: the alert shows and the time field stays, then the second attempt opens the
    // network.
    gateway.server.faults.refuse("Node_PermitJoin");
    tap("device_discovery");
    answer("Yes", "Device Discovery");
    waitFor("The gateway did not open its network for new devices, please try again.", 3s);
    tap("OK");
    EXPECT_TRUE(sees("discover_time_tf")) << "no countdown runs";

    tap("device_discovery");
    answer("Yes", "Device Discovery");
    EXPECT_TRUE(gateway.isJoiningPermitted());
    EXPECT_FALSE(radio().started);
}

// A discovery that ends by itself while its stop is asked about is started anew by Yes, for the field's time,
// on the gateway's radio as on a coordinator.
TEST_P(CoordinatorsJourney, AYesToStopADiscoveryThatHasEndedStartsItAnew)
{
    for (const char *radio : {"Gateway", "Meridel radio"}) {
        SCOPED_TRACE(radio);
        openSettings(radio);
        type("discover_time_tf", "45");
        tap("device_discovery");
        // Tapped without `answer`, since the two pages word the title of their question
        // differently.
        tap("Yes");
        finishRequests();
        ASSERT_TRUE(gateway.isJoiningPermitted());
        tap("device_discovery");
        // The question to stop is now open, and stays open while the discovery runs out beneath
        // it.
        EXPECT_TRUE(app->messagePopup()->isYesNo());
        // Passes the end of the 45 s discovery.
        clock.advance(50s);
        finishRequests();
        ASSERT_FALSE(communications().InDiscovery());
        // Leaves the log to what the Yes sends.
        gateway.server.forgetRequests();
        tap("Yes");
        finishRequests();
        EXPECT_TRUE(communications().InDiscovery());
        EXPECT_TRUE(gateway.isJoiningPermitted());
        ASSERT_FALSE(sent("Node_PermitJoin").isEmpty());
        // The time is the last argument, so 45 there shows that the field's time is used anew.
        EXPECT_TRUE(sent("Node_PermitJoin").last().join(",").endsWith(",45"))
            << sent("Node_PermitJoin").last().join(",").toStdString();
        // Closes the network again so that the next radio starts from the same state.
        communications().stopDeviceDiscovery(0);
        finishRequests();
        tap("back_button");
        tap("back_button");
    }
}

// A query that the modem answers with an error or a refusal says so, and one that meets silence says that.
TEST_P(CoordinatorsJourney, AQueryTellsARefusalFromASilence)
{
    struct Radio
    {
        const char *name;
        QString ping;
        /// What shows until the outcome, where the outcome is not told at once.
        QString busy;
        QString refused;
    };
    for (const Radio &radio :
         {Radio{"Power-line modem", "Sys_Ping_Ext", "Connecting...",
                "The PLM refused the query, please try again."},
          Radio{"Meridel radio", "Sys_Ping_Ext", "", "The gateway refused the query, please try again."}}) {
        openSettings(radio.name);
        // The page's own first ping, which it sends once it stands.
        clock.advance(3s);
        finishRequests();
        // An error and a refusal share one text, while a lost request must be told as silence.
        for (const auto &[fault, told] :
             {std::pair<std::function<void()>, QString>{[&] { gateway.server.faults.fail(radio.ping); },
                                                        radio.refused},
              {[&] { gateway.server.faults.refuse(radio.ping); }, radio.refused},
              {[&] { gateway.server.faults.drop(radio.ping); }, BoundedWait::NO_ANSWER}}) {
            SCOPED_TRACE(std::string(radio.name) + ": " + told.toStdString());
            // Set after the page's own ping has been answered, or that ping would use it up.
            fault();
            tap("query_btn");
            if (!radio.busy.isEmpty())
                waitFor(radio.busy);
            waitFor(told);
            // The outcome is told on the page itself and not in a popup.
            EXPECT_FALSE(app->messagePopup()->isOpen());
            clock.advance(30s);
            EXPECT_TRUE(sees(told)) << "the alert stays";
            finishRequests();
        }
        tap("back_button");
        tap("back_button");
    }
}

TEST_P(CoordinatorsJourney, TheMeridelRadioReportsSuccessOnlyForItsOwnGoodAnswer)
{
    openSettings("Meridel radio");
    EXPECT_EQ(textOf("channel_label > value"), "15");
    screenshot("meridel");

    tap("query_btn");
    waitFor("Connection Successful");
    // The success leaves by itself, so a later one can't be mistaken for it.
    waitUntilGone("Connection Successful");

    gateway.server.faults.refuse("Sys_Reset_Ext");
    // Its good answer comes in around the refused restart, and must not be taken for the answer to
    // the restart.
    communications().pingController(0, true);
    tap("soft_reset");
    clock.advance(2s);
    EXPECT_TRUE(sees("The gateway did not confirm the restart, please try again."));
    // The refusal is used up, so this restart is confirmed.
    tap("soft_reset");
    waitFor("Controller restarted");

    // What the field can't take is refused as it stands, with the range.
    for (const char *typed : {"abc", "", "0", "255", "1e3", "-5"}) {
        type("discover_time_tf", typed);
        EXPECT_EQ(textOf("discover_time_tf"), typed);
        tap("device_discovery");
        answer("OK", "Warning");
    }
    // None of the refused entries, the empty one included, may have reached the gateway.
    EXPECT_THAT(sent("Node_PermitJoin"), IsEmpty());
    type("discover_time_tf", "45");
    // The same button starts and then stops the discovery, so the network's state must flip in
    // each round, from closed to open and back.
    for (const char *question : {"Device discovery", "Device discovery in progress"}) {
        const bool wasOpen = gateway.isJoiningPermitted();
        tap("device_discovery");
        answer("Yes", question);
        EXPECT_NE(gateway.isJoiningPermitted(), wasOpen);
    }

    tap("hard_reset");
    answer("Yes", "Hard reset");
    EXPECT_FALSE(radio().started);
}

// The gateway's radios clear the whole home: the wait shows, the outcome is told, and the home's areas are
// read again once the gateway has cleared them.
TEST_P(CoordinatorsJourney, ClearingAllSettingsShowsItsWaitAndTheEmptiedHome)
{
    // Both clearing tests share their steps and differ in the device, the title of the question
    // and the spelling of the progress text.
    expectClearingTold("Meridel radio", "Hard reset", "Clearing settings...");
}

TEST_P(CoordinatorsJourney, ClearingTheCoordinatorsDataShowsItsWaitAndTheEmptiedHome)
{
    expectClearingTold("Gateway", "Clear Data", "Clearing Settings...");
}

// A second tap while the gateway is silent would restart it twice.
TEST_P(CoordinatorsJourney, ARestartIsOneRequestAndIsToldAsARestart)
{
    for (const char *radio : {"Meridel radio", "Gateway"}) {
        SCOPED_TRACE(radio);
        openSettings(radio);
        // Both forms are dropped, as the two pages may send different ones.
        for (const char *method : {"Sys_Reset", "Sys_Reset_Ext"})
            gateway.server.faults.drop(method);
        gateway.server.forgetRequests();
        tap("soft_reset");
        EXPECT_FALSE(isEnabled("soft_reset"));
        EXPECT_FALSE(isEnabled("hard_reset"));
        // As a second click would, that the button has not yet drawn as disabled.
        QMetaObject::invokeMethod(app->contentActiveView(), "restart");
        waitFor(AwaitedAnswer::text("restart"));
        // Added up, because it doesn't matter which form was sent, only that one request was.
        EXPECT_EQ(sent("Sys_Reset").size() + sent("Sys_Reset_Ext").size(), 1);
        tap("OK");
        EXPECT_TRUE(isEnabled("soft_reset"));
        // One of the two drops is left over and would swallow a request in the next round.
        gateway.server.faults.clear();
        tap("back_button");
        tap("back_button");
    }
}

// A fast gateway answers a reset before the next tap of a hasty triple one, and the gateway is back only once
// its network has started again: until then the page takes no tap, on a fast link and on a slow one alike.
TEST_P(CoordinatorsJourney, AHastyTripleTapRestartsOnceAndWaitsForTheGatewayToBeBack)
{
    struct Case
    {
        const char *radio;
        const char *busy;
        const char *back; ///< The strip's text once it is back; empty where the strip goes.
    };
    // Adds the plain and the extended form of a method, so "Sys_Reset" also counts
    // "Sys_Reset_Ext".
    const auto count = [this](const char *method) {
        return sent(method).size() + sent(QString(method) + "_Ext").size();
    };
    for (const Case &one : {Case{"Meridel radio", "Restarting the controller...", "Controller restarted"},
                            Case{"Gateway", "Restarting the ZigBee Radio", ""}}) {
        // At 0 ms the answer can come between two taps; at 700 ms all three taps, 120 ms from
        // first to last, come before it.
        for (const Milliseconds link : {0ms, 700ms}) {
            SCOPED_TRACE(testing::Message() << one.radio << ", replies after " << link.count() << " ms");
            openSettings(one.radio);
            // Delays left from the round before would otherwise apply to this page's requests.
            gateway.server.faults.clear();
            for (const char *method : {"Sys_Reset", "Sys_Reset_Ext", "Nwk_Start", "Nwk_Start_Ext"})
                gateway.server.faults.delay(method, link);
            // Lets what the page sends on opening pass, so that the cleared log holds only what
            // follows the taps.
            clock.advance(5s);
            finishRequests();
            gateway.server.forgetRequests();
            taps("soft_reset", 3, 60ms);
            EXPECT_TRUE(showsWithin(one.busy, 100ms));
            EXPECT_FALSE(isEnabled("soft_reset"));
            EXPECT_FALSE(isEnabled("hard_reset"));
            // Tests the first character, so an empty text means that the strip is expected to go
            // without a closing message.
            if (*one.back)
                waitFor(one.back, 5s);
            else
                waitUntilGone(one.busy, 6s);
            finishRequests();
            EXPECT_EQ(count("Sys_Reset"), 1);
            // The restart is followed by a single start of the network, whatever the number of
            // taps.
            EXPECT_EQ(count("Nwk_Start"), 1) << gateway.server.methods().join(" ").toStdString();
            EXPECT_TRUE(isEnabled("soft_reset"));
            tap("back_button");
            tap("back_button");
        }
    }
}

// Until the start's answer, on a fast link or a slow one, the page takes no tap: one start each.
TEST_P(CoordinatorsJourney, AHastyTripleTapStartsTheNetworkOnce)
{
    for (const Milliseconds link : {0ms, 700ms}) {
        SCOPED_TRACE(link.count());
        // Done again in each round, as the round before left the network running.
        radio().started = false;
        openSettings("Gateway");
        ASSERT_EQ(textOf("detail_ntwk"), "Network Stopped");
        type("channel_tf", "20");
        clock.advance(5s);
        finishRequests();
        // Set after the page has settled, so that the delay applies to the start that the taps ask
        // for.
        gateway.server.faults.delay("Nwk_Start_Ext", link);
        gateway.server.forgetRequests();
        taps("start_ntwk_btn", 3, 60ms);
        EXPECT_FALSE(isEnabled("start_ntwk_btn"));
        waitUntil([&] { return textOf("detail_ntwk") == "Network Started"; }, 5s);
        // Checked once the network runs, when a second start would have gone out too.
        EXPECT_THAT(sent("Nwk_Start_Ext"), SizeIs(1));
        gateway.server.faults.clear();
        tap("back_button");
        tap("back_button");
    }
}

// However fast the finger comes down again, while the query waits for its answer or after the answer and
// the network's start have come, it queries once, and so starts the network once.
TEST_P(CoordinatorsJourney, AHastyTripleTapQueriesOnce)
{
    struct Case
    {
        const char *radio;
        /// What tells the answer.
        QString answered;
        Milliseconds link;
        // Chooses whether requests are finished after a tap, which puts the next tap after the
        // answer instead of before it.
        bool answeredBetweenTaps;
    };
    // The rows cover taps that all come before the answer and taps that come after it, on both
    // kinds of page.
    const Case cases[] = {{"Gateway", "Ping Response", 0ms, false},
                          {"Gateway", "Ping Response", 700ms, false},
                          {"Gateway", "Ping Response", 0ms, true},
                          {"Meridel radio", "Connection Successful", 700ms, false},
                          {"Meridel radio", "Connection Successful", 0ms, true}};
    for (const auto &[radio, answered, link, answeredBetweenTaps] : cases) {
        SCOPED_TRACE(std::string(radio) + ", " + std::to_string(link.count()) + " ms"
                     + (answeredBetweenTaps ? ", answered between taps" : ""));
        openSettings(radio);
        // The page's own first ping, which it sends once it stands.
        clock.advance(3s);
        finishRequests();
        gateway.server.faults.delay("Sys_Ping", link);
        gateway.server.faults.delay("Sys_Ping_Ext", link);
        gateway.server.forgetRequests();
        if (answeredBetweenTaps)
            taps(tapPoint("query_btn"), {60ms, 60ms}, [this] { finishRequests(); });
        else
            taps("query_btn", 3, 60ms);
        waitFor(answered);
        // Gives a second query, had one been queued, the time to go out before the count.
        clock.advance(3s);
        finishRequests();
        EXPECT_EQ(sent("Sys_Ping").size() + sent("Sys_Ping_Ext").size(), 1);
        // At most one, since a page need not start the network after its query.
        EXPECT_LE(sent("Nwk_Start").size() + sent("Nwk_Start_Ext").size(), 1);
        if (app->messagePopup()->isOpen())
            tap("OK");
        gateway.server.faults.clear();
        tap("back_button");
        tap("back_button");
    }
}

// A gateway that goes away as it restarts is back once the app has logged in to it again; one that stays away
// ends the wait at its limit, which says so.
TEST_P(CoordinatorsJourney, ARestartWaitsForAGatewayThatGoesAwayAndTellsWhetherItCameBack)
{
    using Case = std::pair<std::optional<Milliseconds>, QString>;
    // The first gateway comes back after 3 s; the second has no time given and stays away for the
    // whole wait.
    for (const auto &[away, told] :
         {Case{3s, "Controller restarted"}, Case{std::nullopt, GatewayRestart::NOT_BACK}}) {
        SCOPED_TRACE(told.toStdString());
        openSettings("Meridel radio");
        // Owner of the subscription and the delayed call, so both belong to this one round.
        QObject watch;
        // As the gateway answers, it goes.
        communications().subscribe(VelluneCommunicationEvent::CONTROLLER_INFO_ARRIVED, &watch,
                                   [this](const ControllerInfo &info) {
                                       // Answers to pings arrive through the same event and must
                                       // not take the gateway away.
                                       if (info.State == InfoKind::RESET_RESPONSE)
                                           gateway.server.setOnline(false);
                                   });
        gateway.server.forgetRequests();
        tap("soft_reset");
        if (away)
            callLater(*away, &watch, [this] { gateway.server.setOnline(true); });
        clock.advance(2s);
        // While the gateway is away, the page must not offer another restart.
        EXPECT_FALSE(isEnabled("soft_reset"));
        waitFor(told, 40s);
        if (!away)
            screenshot("restart-not-back");
        // Logging in again must not repeat the restart.
        EXPECT_THAT(sent("Sys_Reset_Ext"), SizeIs(1));
        // Ended while `watch` still exists, so that no later answer switches the gateway off
        // again.
        communications().unsubscribeAll(&watch);
        // Changes nothing where the gateway is back already; the one that stayed away returns
        // here, so the button can be enabled again.
        gateway.server.setOnline(true);
        waitUntil([&] { return isEnabled("soft_reset"); }, 60s);
        tap("back_button");
        tap("back_button");
        // The home is read again after the new login.
        waitFor("device_list > Meridel radio");
    }
}

// Runs each test above in both layouts; without an instantiation the TEST_P bodies would not run.
IN_BOTH_LAYOUTS(CoordinatorsJourney);

} // namespace
