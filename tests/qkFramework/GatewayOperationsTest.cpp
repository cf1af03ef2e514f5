/*
 * Runs the controller's operations end to end against the simulated gateway, from settings and
 * logs to devices, bindings and link keys. A test subscribes its logs, plans a fault if it needs
 * one, queues calls and then lets run() carry them out. What it compares afterwards are the events
 * raised, the lists filled and the requests that the server received. Calls only queue their
 * requests, so the order of calls and the places of run() decide what a read can see.
 */
#include "qkFramework/ControllerFixture.h"

#include <QJsonArray>

namespace {

using GatewayOperations = ControllerFixture;

TEST_F(GatewayOperations, SettingsComeBackAsTheyWereSaved)
{
    const auto saved = listen(ObjectEvent::NWK_SETTINGS_INFO_SAVED);
    const auto network = listen(ObjectEvent::NWK_SETTINGS_INFO_ARRIVED);
    const auto dns = listen(ObjectEvent::DYN_SETTINGS_INFO_ARRIVED);
    const auto mail = listen(ObjectEvent::MAIL_SETTINGS_INFO_ARRIVED);
    const auto zone = listen(ObjectEvent::TZ_SETTINGS_INFO_ARRIVED);
    const NetworkSettings lan{false,      "10.0.0.2", "255.0.0.0", "10.0.0.1",
                              "10.0.0.3", "10.0.0.4", "8080",      "10.0.0.5"};
    const DynamicDnsSettings dynamicDns{true, "me", "a<b&\"c'", "300", "home.example"};
    const MailSettings account{"mail.example", "587", "me", "pass"};

    // Meets just the first of the two saves below. That gives false, then true for the repeat and
    // true for the network settings; the mail and time zone saves are not told by this event.
    faults.refuse("Sys_SetDYNSettings");
    controller->SetDYNSettings(dynamicDns);
    controller->SetDYNSettings(dynamicDns);
    controller->SetNwkSettings(lan);
    controller->SetMailSettings(account);
    controller->SetTZSettings(
        {.timezone = "+01:00", .city = "Zürich", .latitude = "47.4", .longitude = "8.5"});
    controller->SetRecoverMail("me@example.org");
    // The reads wait behind the saves, so they give back what was just stored and not what the
    // gateway started with.
    controller->GetNwkSettings();
    controller->GetDYNSettings();
    controller->GetMailSettings();
    controller->GetTZSettings();
    controller->GetRecoverMail();
    run();

    EXPECT_THAT(saved.all(), ElementsAre(false, true, true));
    EXPECT_EQ(network.last(), lan);
    EXPECT_EQ(dns.last(), dynamicDns);
    // Looks at the text as sent: the round trip alone would not show that the password was escaped
    // on its way out.
    EXPECT_TRUE(
        gateway.server.requests("Sys_SetDYNSettings").last().text.contains("a&lt;b&amp;&quot;c&apos;"));
    EXPECT_EQ(mail.last(), account);
    EXPECT_EQ(zone.last().city, "Zürich");
    EXPECT_EQ(zone.last().longitude, "8.5");
    EXPECT_EQ(controller->RecoverMail(), "me@example.org");
}

TEST_F(GatewayOperations, AnUnreadableStatusIsAFailure)
{
    const auto ota = listen(ObjectEvent::OTA_RESPONSE_ARRIVED);
    const auto recovery = listen(ObjectEvent::RECOVER_PASSWORD_RESPONSE);
    // "12" is a status although it means failure, but "1A" must not pass as 1, nor "" as 0. A
    // status counts when the whole text is a number.
    for (const char *status : {"0", "12", "1A", ""}) {
        faults.answer("Sys_OTAUpgrade", {status});
        faults.answer("Sys_RecoverPwd", {status});
        controller->getOTA();
        controller->RecoverPwd();
    }
    run();
    EXPECT_THAT(ota.all(), ElementsAre(0, 12, UNREADABLE_STATUS, UNREADABLE_STATUS));
    // Both operations read their status by the same rule, so the two lists are equal.
    EXPECT_EQ(recovery.all(), ota.all());
}

TEST_F(GatewayOperations, AReplyThatIsTooShortFailsItsRequest)
{
    const auto failures = listen(ObjectEvent::REQUEST_FAILED);
    const auto pins = listen(ObjectEvent::PIN_ARRIVED);
    // The refusal holds too few arguments for a pin, so the request fails and no pin is told.
    faults.refuse("Sys_GetPin");
    controller->GetPin();
    // A signal belongs to no request. Without its arguments it is dropped, and the list of
    // failures stays at one.
    gateway.server.sendSignal("Node_ClusterCmdRsp");
    run();
    EXPECT_THAT(failures.all(), ElementsAre("Sys_GetPin"));
    EXPECT_TRUE(pins.isEmpty());
}

TEST_F(GatewayOperations, HolidayChangesAreFollowedByOneReading)
{
    for (const QString method : {"Holidays_AddHoliday", "Holidays_RemoveHoliday"}) {
        // The size is taken before the append: the first round adds 0x1A + 0, the second 0x1A + 1.
        gateway.home.holidays.append(0x1A + gateway.home.holidays.size());
        const QString reply =
            "<zbpPacketResponse><methodName>" + method + "</methodName></zbpPacketResponse>";
        // Fifty changes arrive in one go, each ended by its NUL. Reading the holidays after every
        // one would send fifty requests where one is enough.
        gateway.server.sendRaw((reply.toUtf8() + '\0').repeated(50));
        run();
    }
    // One reading for each round, so two in all.
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Holidays_GetHolidays", "Holidays_GetHolidays"));
    EXPECT_THAT(lists.holidays, ElementsAre(0x1A, 0x1B));
}

TEST_F(GatewayOperations, AHistoryIsGivenOnceItIsRecorded)
{
    const auto recorded = listen(ObjectEvent::REG_NODE_HISTORY_RESPONSE);
    const auto histories = listen(ObjectEvent::GET_NODE_HISTORY_RESPONSE);
    gateway.addDevice({.address = 5, .model = "QK-Switch"});
    // Answered before the registration is queued, which a read still waiting would go behind.
    controller->NodeGetNodeHistory(5, 1, 6, 0, 0, 100);
    run();
    // There is no node 9, so this registration is the one that fails; it does not keep the next
    // from succeeding.
    controller->NodeRegNodeHistory(9, 1, 6, 0);
    controller->NodeRegNodeHistory(5, 1, 6, 0);
    controller->NodeGetNodeHistory(5, 1, 6, 0, 0, 100);
    run();
    EXPECT_THAT(recorded.all(), ElementsAre(false, true));
    // The read made before the registration is answered too, but with no value. That differs from
    // a history that exists and is read after it.
    ASSERT_EQ(histories.count(), 2);
    EXPECT_FALSE(histories.all().first().has_value());
    EXPECT_TRUE(histories.last().value().contains("values"));
}

TEST_F(GatewayOperations, AReplyWithoutAHandlerIsRaisedUnderItsOwnName)
{
    // The event is named after the method with "Arrived" added, and it carries all arguments, the
    // status among them.
    const auto replies = listen(Event<QStringList>{"Sys_SetThemeArrived"});
    faults.answer("Sys_SetTheme", {"1", "why"});
    controller->SetTheme("dark");
    run();
    EXPECT_THAT(replies.all(), ElementsAre(ElementsAre("1", "why")));
}

// Whatever else reads them, the replies of changes say by their status whether the gateway made them.
TEST_F(GatewayOperations, AChangesStatusSaysWhetherTheGatewayMadeIt)
{
    const auto accepted = listen(ObjectEvent::REQUEST_ACCEPTED);
    const auto refused = listen(ObjectEvent::REQUEST_REFUSED);
    const auto passwords = listen(ObjectEvent::SET_PASSWORD_RESPONSE);
    // A status other than "0" is a refusal, even when more arguments follow it.
    faults.answer("Sys_SetPin", {"1", "why"});
    faults.refuse("Sys_SetPassword");
    controller->SetPin(sha1Text(u"1234"));
    // The new pin shows at once, before any request has left. By the end of the test the refused
    // pin is gone again.
    EXPECT_EQ(controller->Pin(), sha1Text(u"1234"));
    controller->GetPin();
    controller->SetRecoverMail("sam@example.org");
    controller->SysSetPassword(sha1Text(u"secret"));
    // The gateway has no action 1, so it refuses this without a planned fault.
    controller->SetActionState({.actionID = 1});
    run();
    // Sys_GetPin is a read, so it appears neither here nor among the refused.
    EXPECT_THAT(accepted.all(), ElementsAre("Sys_SetRecoverMail"));
    EXPECT_THAT(refused.all(), ElementsAre("Sys_SetPin", "Sys_SetPassword", "Action_EnableDisableAction"));
    // The password change is told twice over: by its own event, and by the general one for
    // refusals.
    EXPECT_THAT(passwords.all(), ElementsAre(false));
    EXPECT_EQ(controller->Pin(), "");
}

TEST_F(GatewayOperations, LogSignalsExtendTheJsonLogOnceItIsRead)
{
    const auto changes = listen(ObjectEvent::LOG_LIST_CHANGED);
    gateway.addLogRecord(sim::Severity::Warning, "Door", "Left open");
    run();
    // Until the JSON log has been read there is nothing to extend, so the signal raises no change.
    EXPECT_TRUE(changes.isEmpty());

    controller->GetLogJSON(0, 10);
    // The skip lets the first reading through and breaks the second. The broken text must neither
    // raise a change nor replace the log already held.
    faults.answer("Sys_GetLogJson", {"0", "{broken"}, {.skip = 1});
    controller->GetLogJSON(0, 10);
    run();
    gateway.addLogRecord(sim::Severity::Info, "Door", "Closed");
    controller->GetLog();
    run();
    // The first Json is the good reading, the second the signal for "Closed", and Text is the
    // reading by GetLog().
    EXPECT_THAT(changes.all(), ElementsAre(LogFormat::Json, LogFormat::Json, LogFormat::Text));
    EXPECT_EQ(controller->LogListJSON()["values"].toArray().size(), 2);
    EXPECT_THAT(each(controller->LogList(), &Log::description),
                testing::UnorderedElementsAre("Left open", "Closed"));
}

TEST_F(GatewayOperations, ACommaInAParameterIsRefused)
{
    gateway.addDevice({.address = 5, .model = "QK-Switch"});
    // Names and values travel as one argument joined by commas. "pass,a,b" would have three parts
    // and could not be split into pairs again, so the call returns false and sends nothing.
    EXPECT_FALSE(controller->SetDeviceParams(5, {{"pass", "a,b"}}));
    EXPECT_FALSE(controller->AddManualDevice("Door", "", "IPCamera", {{"a,b", "c"}}));
    EXPECT_TRUE(controller->SetDeviceParams(5, {{"ip", "10.0.0.9"}, {"port", "80"}}));
    run();
    ASSERT_THAT(gateway.server.methods(), ElementsAre("Node_SetDeviceParams"));
    EXPECT_THAT(gateway.server.requests("Node_SetDeviceParams").last().values(),
                ElementsAre("5", "ip,10.0.0.9,port,80"));
}

TEST_F(GatewayOperations, NodesJoinAnswerAndLeave)
{
    const auto opened = listen(ObjectEvent::PERMIT_JOIN_RESPONSE);
    const auto joined = listen(ObjectEvent::NEW_NODE_ADDED);
    const auto left = listen(ObjectEvent::NODE_REMOVED);
    const auto reports = listen(ObjectEvent::CLUSTER_RESPONSE);
    gateway.bringNearby({.address = 0xABC, .model = "QK-Switch"});
    controller->PermitJoin(0, 250);
    clock.advance(5s);
    // The answer to this comes as a cluster report from the node, which is why the model is looked
    // for in the CLUSTER_RESPONSE log.
    controller->getModelId(0xABC);
    run();
    gateway.removeDevice(0xABC);
    run();

    EXPECT_EQ(opened.last().duration, "250");
    EXPECT_THAT(joined.all(), ElementsAre(0xABC));
    EXPECT_THAT(left.all(), ElementsAre(0xABC));
    const ClusterObject report = reports.last();
    EXPECT_THAT(QList({report.deviceAddress, report.endPoint, report.clusterID, report.cmdID}),
                ElementsAre(0xABC, 1, 0, 1));
    // Just the end is compared, so the bytes in front of the model text do not matter here.
    EXPECT_THAT(std::string(report.payload.begin(), report.payload.end()), testing::EndsWith("QK-Switch"));
}

TEST_F(GatewayOperations, BothFormsOfTheBindingTableAgree)
{
    const auto tables = listen(ObjectEvent::BIND_TABLE_RESPONSE);
    gateway.addDevice({.address = 0x1A, .model = "QK-Switch"});
    gateway.addDevice({.address = 0x2B, .model = "QK-Switch"});
    const BindingObject binding{.srcDeviceAddress = 0x1A,
                                .srcEndPoint = 11,
                                .clusterID = 0x102,
                                .dstDeviceAddress = 0x2B,
                                .dstEndPoint = 12};
    controller->BindRequest(binding);
    // The same table is sent in either form, and callers must not be able to tell which one it
    // was.
    for (const auto form : {sim::BindTableForm::Json, sim::BindTableForm::Records}) {
        gateway.firmware.bindTableForm = form;
        controller->BindTableRequest(0x1A);
        run();
        EXPECT_EQ(tables.last().Address, 0x1A);
        ASSERT_EQ(tables.last().Bindings.size(), 1);
        const BindingObject listed = tables.last().Bindings.first();
        EXPECT_THAT(QList({listed.srcEndPoint, listed.clusterID, listed.dstEndPoint}),
                    ElementsAre(11, 0x102, 12));
        // A 64-bit IEEE address in hexadecimal has 16 digits; a shorter text would have lost its
        // leading zeros.
        EXPECT_EQ(listed.dstDeviceIEEEAddress.size(), 16);
    }
    controller->UnbindRequest(binding);
    run();
    EXPECT_THAT(gateway.home.bindings, IsEmpty());
}

TEST_F(GatewayOperations, TheKeyTableFollowsRegistrations)
{
    const auto changes = listen(ObjectEvent::REGISTER_NODE_CHANGED);
    const auto tables = listen(ObjectEvent::REGISTER_NODE_RSP);
    const RegisterTable::Entry meter{"0012400001223344", "00112233445566778899001122334455"};
    // Each change would go ahead of a read queued with it.
    controller->registerNode(0, meter.ieee, meter.key);
    controller->getRegisterNodeTable(0);
    // Without this run, registering and dropping would both go before the two reads, and the first
    // table would be empty like the second.
    run();
    controller->dropNode(0, meter.ieee);
    controller->getRegisterNodeTable(0);
    run();
    EXPECT_THAT(changes.all(), ElementsAre(true, true));
    EXPECT_THAT(tables.all(), ElementsAre(RegisterTable{{meter}}, RegisterTable{}));
}

} // namespace
