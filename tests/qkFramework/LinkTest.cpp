/*
 * Tests the connection itself: the order of the queue, time-outs, login results, lost links,
 * malformed input, destruction from inside a handler and what the trace reveals. Requests go out
 * one at a time, and each holds the link until its own reply, a time-out or the loss of the link
 * ends it. The tests plan a fault on the simulated server, queue calls, advance the clock past the
 * moment in question and compare which events came and in what order. Some build a new controller
 * halfway, and logs have to be made after that.
 */
#include "platform/Xml.h"
#include "qkFramework/Communications/MessageFramer.h"
#include "qkFramework/ControllerFixture.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <cmath>

namespace {

using Link = ControllerFixture;

/// "unanswered", "unsent" and "failed" requests, by method, in the order in which the controller tells them.
struct Outcomes : QObject
{
    // All three events write to one list, because separate logs could not show that "unsent" or
    // "unanswered" comes before "failed". The subscriptions belong to this one controller, so
    // create the object after logIn().
    explicit Outcomes(VelluneController &controller)
    {
        controller.subscribe(ObjectEvent::REQUEST_UNANSWERED, this,
                             [this](const QString &method) { order << "unanswered " + method; });
        controller.subscribe(ObjectEvent::REQUEST_UNSENT, this,
                             [this](const QString &method) { order << "unsent " + method; });
        controller.subscribe(ObjectEvent::REQUEST_FAILED, this,
                             [this](const QString &method) { order << "failed " + method; });
    }

    QStringList order;
};

TEST_F(Link, AuthenticationGoesFirstAndNothingLeavesInTheFirstSecond)
{
    // Zero, negative, NaN and infinite ticks must act like the usual 10 ms, as the times below are
    // the same for all of them.
    for (const double tick : {10.0, 0.0, -5.0, std::nan(""), HUGE_VAL}) {
        makeController(tick);
        gateway.server.forgetRequests();
        // Queued first, yet sent second: authentication overtakes what is already waiting.
        controller->Ping();
        controller->Connect();
        controller->Authenticate(gateway.settings.passwordDigest);

        clock.advance(1000ms);
        EXPECT_THAT(gateway.server.methods(), IsEmpty());
        // From here on one request leaves per tick of 10 ms: authentication by 1010 ms, the ping
        // by 1020 ms.
        clock.advance(10ms);
        EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Authenticate"));
        clock.advance(10ms);
        EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_Authenticate", "Sys_Ping"));
        EXPECT_FALSE(controller->IncorrectPwd());
    }
}

TEST_F(Link, OnlyTheCodesZeroToThreeLogIn)
{
    const struct
    {
        const char *code;
        // Flags that a case leaves out are false. "1" sets the new password flag, "2" the first
        // run flag and "3" both.
        bool accepted, newPassword, firstRun;
    } cases[] = {{"0", true},
                 {"1", true, true},
                 {"2", true, false, true},
                 {"3", true, true, true},
                 {"4"},
                 {""},
                 {"ok"},
                 {"-1"},
                 {"0A"}};
    for (const auto &[code, accepted, newPassword, firstRun] : cases) {
        SCOPED_TRACE(code);
        // A fresh controller for each code, so that no flag stays set from the one before. The
        // answer is planned afterwards because logIn() authenticates too.
        logIn();
        const auto successes = listen(VelluneEvent::ON_AUTHENTICATIONSUCCESS);
        const auto errors = listen(VelluneEvent::ON_AUTHETICATIONERROR);
        faults.answer("Sys_Authenticate", {code});
        controller->Authenticate(gateway.settings.passwordDigest);
        run();
        // The bool compares as 0 or 1: exactly one of the two events comes, once.
        EXPECT_EQ(successes.count(), accepted);
        EXPECT_EQ(errors.count(), !accepted);
        EXPECT_EQ(controller->Authenticated(), accepted);
        EXPECT_EQ(controller->IncorrectPwd(), !accepted);
        EXPECT_EQ(controller->PwdFlag(), newPassword);
        EXPECT_EQ(controller->InitialRun(), firstRun);
    }
}

TEST_F(Link, AnExpiredLoginShowsAsAFailedAuthentication)
{
    const auto errors = listen(VelluneEvent::ON_AUTHETICATIONERROR);
    gateway.server.expireLogins();
    // Any request may be the one that finds the login expired; the caller need not have asked to
    // authenticate.
    controller->GetAreas();
    run();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(controller->Authenticated());
}

// What a test sees of the queue: the texts in the order in which they go, none of them with an id yet.
TEST_F(Link, TheQueueTellsWhatWaitsBehindTheRequestInFlight)
{
    const auto sent = listen(ObjectEvent::REQUEST_SENT);
    faults.delay("Sys_GetPin", 3s);
    controller->GetPin();
    // Puts Sys_GetPin in flight, where its delay of 3 s keeps it while the next three requests
    // pile up.
    run();
    controller->Ping();
    controller->GetRecoverMail();
    controller->Authenticate(gateway.settings.passwordDigest);

    const QStringList queued = controller->queuedRequests();
    ASSERT_EQ(queued.size(), 3);
    QStringList methods;
    for (const QString &text : queued) {
        const XmlElement packet = XmlElement::parse(text.toUtf8());
        methods.append(packet.child("methodName").text());
        // An id is given only on sending, so a text taken from the queue cannot be matched to a
        // reply.
        EXPECT_FALSE(packet.child("id")) << text.toStdString();
    }
    EXPECT_THAT(methods, ElementsAre("Sys_Authenticate", "Sys_Ping", "Sys_GetRecoverMail"));
    EXPECT_THAT(sent.all(), ElementsAre("Sys_GetPin"));

    clock.advance(3s);
    run();
    EXPECT_THAT(controller->queuedRequests(), IsEmpty());
    EXPECT_THAT(sent.all(), ElementsAre("Sys_GetPin", "Sys_Authenticate", "Sys_Ping", "Sys_GetRecoverMail"));
}

TEST_F(Link, OnlyItsOwnReplyFreesTheLink)
{
    const auto pings = listen(ObjectEvent::PING_RESPONSE);
    const auto messages = listen(ObjectEvent::MESSAGE_FROM_SERVER);
    faults.delay("Sys_GetPin", 3s);
    // The reply comes in pieces, which have to be joined before it can be read.
    faults.split("Sys_Ping");
    controller->GetPin();
    controller->Ping();
    run();
    gateway.sendMessage("Hello");
    // Neither the message before nor a reply with a foreign id may end Sys_GetPin. If one did,
    // Sys_Ping would already be among the methods.
    gateway.server.sendRaw(QByteArray("<zbpPacketResponse><id>65535</id></zbpPacketResponse>") + '\0');
    run();
    EXPECT_THAT(messages.all(), ElementsAre(ServerMessage{"Hello", "none"}));
    EXPECT_THAT(gateway.server.methods(), ElementsAre("Sys_GetPin"));

    // Four seconds after sending, the delayed pin has come and the ping has had its turn.
    clock.advance(2s);
    EXPECT_TRUE(pings.last().networkStarted());
}

TEST_F(Link, SilenceFailsARequestAndThreeInARowDropTheConnection)
{
    const auto failures = listen(ObjectEvent::REQUEST_FAILED);
    const auto closes = listen(VelluneEvent::ON_CONNECTIONCLOSE);
    faults.drop("Sys_Ping", sim::ALWAYS);
    controller->Ping();
    controller->Ping();
    // The pin is answered and sets the count of silences back to none. The four dropped pings are
    // thus two and two, and the link stays.
    controller->GetPin();
    controller->Ping();
    controller->Ping();
    clock.advance(9s);
    EXPECT_TRUE(failures.isEmpty());
    // Each silence lasts about ten seconds and they come one after another, so four of them fit
    // into these 41.
    clock.advance(32s);
    EXPECT_EQ(failures.count(), 4);
    EXPECT_TRUE(controller->connected());

    // Follows the last two silences without an answer between, which makes it the third in a row.
    controller->Ping();
    clock.advance(11s);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(controller->connected());
}

// What was sent and met silence may yet be carried out, so it is told apart from a refusal.
TEST_F(Link, OnlySilenceAfterSendingLeavesTheOutcomeUnknown)
{
    const struct
    {
        const char *fault;
        std::function<void()> plan;
        const char *told; ///< What goes before the failure, if anything.
    } cases[] = {
        {"refused", [&] { faults.refuse("Sys_GetPin"); }, nullptr},
        {"failed", [&] { faults.fail("Sys_GetPin"); }, nullptr},
        {"not sent", [&] { controller->reset(); }, "unsent Sys_GetPin"},
        {"dropped", [&] { faults.drop("Sys_GetPin"); }, "unanswered Sys_GetPin"},
        {"delayed", [&] { faults.delay("Sys_GetPin", 30s); }, "unanswered Sys_GetPin"},
        {"link closed", [&] { faults.closeLink("Sys_GetPin"); }, "unanswered Sys_GetPin"},
    };
    for (const auto &[fault, plan, told] : cases) {
        SCOPED_TRACE(fault);
        // Some of the faults end the link, so each case needs a new one, and Outcomes has to
        // subscribe to that.
        logIn();
        const Outcomes outcomes(*controller);
        const QStringList &order = outcomes.order;
        plan();
        controller->GetPin();
        clock.advance(11s);
        if (told)
            EXPECT_THAT(order, ElementsAre(told, "failed Sys_GetPin"));
        else
            EXPECT_THAT(order, ElementsAre("failed Sys_GetPin"));
    }
}

// A link that goes ends whatever it still holds at once, as nothing else would tell the waiters: what was
// sent may or may not be carried out, but what waited behind it never left.
TEST_F(Link, ALinkThatGoesFailsWhatWasSentAsUnansweredAndTheRestAsUnsent)
{
    const Outcomes outcomes(*controller);
    const QStringList &order = outcomes.order;
    faults.drop("Sys_Ping");
    controller->Ping();
    // Sends the ping and leaves it in flight; the two requests below can then only wait.
    run();
    controller->GetPin();
    controller->GetRecoverMail();
    ASSERT_FALSE(controller->isIdle());

    controller->destroyVelluneController();
    clock.settle();
    EXPECT_THAT(order,
                ElementsAre("unanswered Sys_Ping", "failed Sys_Ping", "unsent Sys_GetPin",
                            "failed Sys_GetPin", "unsent Sys_GetRecoverMail", "failed Sys_GetRecoverMail"));
    EXPECT_TRUE(controller->isIdle());
    // The time-out of the ping would end within this time. It must not fail the ping a second
    // time.
    clock.advance(11s);
    EXPECT_EQ(order.size(), 6);
}

// A waiter that asks again when its request fails, as a walk or a chain of saves does, asks a link that
// is going: that request fails too, and nothing is left to be sent later.
TEST_F(Link, WhatIsAskedWhileALinkGoesFailsWithIt)
{
    const Outcomes outcomes(*controller);
    QObject asker;
    int asked = 0;
    controller->subscribe(ObjectEvent::REQUEST_FAILED, &asker, [&](const QString &) {
        // Asks again just once. Asking at each failure would go on for ever, since on a link that
        // is going each new request fails as well.
        if (++asked == 1)
            controller->GetRecoverMail();
    });
    faults.drop("Sys_Ping");
    controller->Ping();
    run();
    controller->GetPin();

    controller->destroyVelluneController();
    clock.advance(11s);
    // The mail request was made while the ping failed, but it goes behind the pin that was already
    // waiting, so it is the last to fail.
    EXPECT_THAT(outcomes.order,
                ElementsAre("unanswered Sys_Ping", "failed Sys_Ping", "unsent Sys_GetPin",
                            "failed Sys_GetPin", "unsent Sys_GetRecoverMail", "failed Sys_GetRecoverMail"));
    EXPECT_TRUE(controller->isIdle());
}

// A read sent into a silence may be lost too, or answered before the gateway has done what met it.
TEST_F(Link, TheGatewayHeardAfterASilenceOrAnsweringLateIsTold)
{
    logIn();
    const auto heard = listen(ObjectEvent::HEARD_AGAIN);
    controller->Ping();
    clock.advance(1s);
    EXPECT_EQ(heard.count(), 0);

    // Frozen: the late answers come in order, and the first tells.
    gateway.server.freeze();
    controller->GetPin();
    controller->Ping();
    // Time enough for both requests to time out in turn. Two silences are still one short of
    // dropping the link.
    clock.advance(21s);
    EXPECT_EQ(heard.count(), 0);
    gateway.server.thaw();
    run();
    // Two late answers arrive, but they end one silence, so the event comes once.
    EXPECT_EQ(heard.count(), 1);
    controller->Ping();
    run();
    EXPECT_EQ(heard.count(), 1);

    // Held up: the gateway answers another request first, then this one.
    faults.delay("Sys_GetPin", 15s);
    controller->GetPin();
    clock.advance(11s);
    controller->Ping();
    clock.advance(1s);
    // The ping is answered at about 12 s, which ends the silence left by the pin.
    EXPECT_EQ(heard.count(), 2);
    clock.advance(4s);
    // The pin's own answer comes at 15 s, after its request was given up. Being late, it is told
    // although the gateway was already heard.
    EXPECT_EQ(heard.count(), 3);
    EXPECT_TRUE(controller->connected());
}

TEST_F(Link, AnUnansweredAuthenticationClosesTheLink)
{
    const auto errors = listen(VelluneEvent::ON_CONNECTIONERROR);
    faults.drop("Sys_Authenticate");
    controller->Authenticate(gateway.settings.passwordDigest);
    // One unanswered authentication closes the link, while other requests may meet silence twice
    // in a row.
    clock.advance(16s);
    EXPECT_FALSE(controller->connected());
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(Link, AnyMessageButABrokenOneStopsTheAuthenticationTimeout)
{
    const struct
    {
        // An empty message and an unknown signal both show that the other side is alive.
        // Mismatched tags do not count.
        QByteArray message;
        bool stops;
    } cases[] = {{"", true},
                 {"<zbpPacketSignal><signalName>Odd</signalName></zbpPacketSignal>", true},
                 {"<a><b></a>", false}};
    for (const auto &[message, stops] : cases) {
        SCOPED_TRACE(message.toStdString());
        makeController();
        gateway.server.forgetRequests();
        faults.drop("Sys_Authenticate");
        controller->Connect();
        controller->Authenticate(gateway.settings.passwordDigest);
        // Waits until the authentication is really out, so that the message arrives while its
        // time-out is running.
        ASSERT_TRUE(clock.advanceUntil([&] { return !gateway.server.methods().isEmpty(); }));
        gateway.server.sendRaw(message + '\0');
        clock.advance(11s);
        // Eleven seconds are more than the time-out, so the link is still up only if the message
        // stopped it.
        EXPECT_EQ(controller->connected(), stops);
    }
}

TEST_F(Link, TheCheckRepeatsWhileUpAndReportsALossOnce)
{
    const auto successes = listen(VelluneEvent::ON_CONNECTIONSUCCESS);
    const auto errors = listen(VelluneEvent::ON_CONNECTIONERROR);
    const auto closes = listen(VelluneEvent::ON_CONNECTIONCLOSE);
    const auto failures = listen(ObjectEvent::REQUEST_FAILED);
    clock.advance(10s);
    // The check comes round twice in these ten seconds and each time reports an intact link with
    // an empty text.
    EXPECT_THAT(successes.all(), ElementsAre("", ""));

    // Ends the request in flight and the one behind it; both callers are told.
    faults.closeLink("Sys_Ping");
    controller->Ping();
    controller->GetPin();
    run();
    EXPECT_THAT(failures.all(), ElementsAre("Sys_Ping", "Sys_GetPin"));
    // The check would have come round several times by now, but the loss stays at one close and
    // one error.
    clock.advance(30s);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(errors.count(), 1);
}

TEST_F(Link, ClosingItOneselfRaisesNoClose)
{
    const auto closes = listen(VelluneEvent::ON_CONNECTIONCLOSE);
    // Destroys the controller. The log outlives it and shows that no close was told on the way.
    controller->reset();
    run();
    EXPECT_TRUE(closes.isEmpty());
    EXPECT_EQ(gateway.server.linkCount(), 0);
}

TEST_F(Link, ARefusedOrImpossibleConnectionIsAnError)
{
    // The temporary gateway is gone at the end of this statement, so nothing listens on its port
    // any more.
    const int closedPort = sim::Gateway().port();
    // The last port would turn into that of the running gateway if it were cut to 16 bits, and the
    // connection would wrongly succeed.
    const std::pair<QString, int> addresses[] = {
        {"127.0.0.1", closedPort}, {"", gateway.port()}, {"127.0.0.1", 65536 + gateway.port()}};
    for (const auto &[host, port] : addresses) {
        controller = std::make_unique<VelluneController>(lists, host, port, 10);
        const auto errors = listen(VelluneEvent::ON_CONNECTIONERROR);
        controller->Connect();
        clock.advance(20s);
        EXPECT_EQ(errors.count(), 1) << port;
        EXPECT_FALSE(controller->OnceConnected());
    }
}

TEST_F(Link, GarbageIsDroppedAndWrappedPacketsAreFound)
{
    const auto reports = listen(ObjectEvent::CLUSTER_RESPONSE);
    // A signal without a handler is raised under its name followed by "Arrrived", which has to
    // match letter for letter.
    const auto odd = listen(Event<QStringList>{"OddArrrived"});
    const QByteArray signal = "<zbpPacketSignal><signalName>Odd</signalName><Arguments><Argument>a</"
                              "Argument></Arguments></zbpPacketSignal>";
    // Covers empty, plain, undecodable and ill-formed messages, and two signals side by side,
    // which are two roots and so no document. The huge ones would exhaust the stack of code that
    // recursed per level, or the patience of code that searched without a limit.
    const QByteArrayList messages{
        "",
        "plain",
        "\xff\xfe<",
        "<a><b></a>",
        signal + signal,
        "<x><error>idle</error></x>",
        "<x><error/><Arguments>" + QByteArray("<a>").repeated(240'000) + QByteArray("</a>").repeated(240'000)
            + "</Arguments></x>",
        "<x>" + signal + QByteArray("<a/>").repeated(500'000) + "</x>",
        "<zbpPacketSignal><signalName>Node_ClusterCmdRsp</signalName></zbpPacketSignal>",
        QByteArray("<a>").repeated(100'000) + signal + QByteArray("</a>").repeated(100'000)};
    // NUL ends each message, so a bad one is thrown away alone and reading resumes with the next.
    gateway.server.sendRaw(messages.join('\0') + '\0');
    run();
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_THAT(odd.all(), ElementsAre(ElementsAre("a")));
    EXPECT_TRUE(controller->connected());
}

TEST_F(Link, AnEndlessMessageDropsTheConnection)
{
    const auto closes = listen(VelluneEvent::ON_CONNECTIONCLOSE);
    // One byte more than the framer takes, and no NUL to end it; without a limit the buffer would
    // grow for as long as bytes came.
    gateway.server.sendRaw(QByteArray(MessageFramer::LONGEST_MESSAGE + 1, 'x'));
    EXPECT_TRUE(clock.advanceUntil([&] { return closes.count() == 1; }, 1h));
}

TEST_F(Link, AHandlerMayDestroyTheControllerWhichLeavesNoTimer)
{
    gateway.addDevice({.address = 5, .model = "QK-Switch", .name = "Lamp"});
    // Each cause runs on a new login, and the handler destroys the controller while the controller
    // is still raising that event. Whatever it does after the event must therefore not touch its
    // own members.
    const auto destroyOn = [&](auto event, const std::function<void()> &cause) {
        logIn();
        // The gateway owns the subscription, as it outlives the controller.
        controller->subscribe(event, &gateway, [this] { controller.reset(); });
        cause();
        // Gives the two faults planned for Sys_Ping a request to act on, and leaves the other
        // cases with something queued.
        controller->Ping();
        ASSERT_TRUE(clock.advanceUntil([this] { return !controller; })) << event.type;
        clock.settle();
        // A timer left behind would fire into a controller that no longer exists.
        EXPECT_EQ(clock.activeTimerCount(), 0) << event.type;
    };
    destroyOn(ObjectEvent::DEVICE_LIST_CHANGED, [&] { controller->GetDevices(); });
    destroyOn(ObjectEvent::DEVICE_LIST_CHANGED, [&] { controller->LeaveNetwork(false, 5); });
    destroyOn(ObjectEvent::SCENE_LIST_CHANGED, [&] { controller->SaveScene({.scnID = UNSAVED_ID}); });
    destroyOn(ObjectEvent::SCENE_LIST_CHANGED, [&] { controller->FactoryReset(); });
    destroyOn(ObjectEvent::REQUEST_FAILED, [&] { faults.fail("Sys_Ping"); });
    destroyOn(ObjectEvent::REQUEST_FAILED, [&] { faults.answer("Sys_Ping", {"0", "1", "2"}); });
    destroyOn(ObjectEvent::AREA_LIST_CHANGED, [&] {
        faults.answer("Areas_AddArea", {"0"});
        controller->SaveArea({.areaID = UNSAVED_ID});
    });
    destroyOn(VelluneEvent::ON_CONNECTIONCLOSE, [&] { faults.closeLink("Sys_Ping"); });
    destroyOn(ObjectEvent::AREA_LIST_CHANGED, [&] {
        // No reply comes, so here the list event is raised without a confirmation from the
        // gateway.
        faults.drop("Areas_RemoveArea");
        controller->RemoveArea({.areaID = 1});
    });
    destroyOn(ObjectEvent::MESSAGE_FROM_SERVER, [&] {
        // Destroyed at "one", the controller must not go on to handle "two".
        gateway.sendMessage("one");
        gateway.sendMessage("two");
    });
}

TEST_F(Link, TheTraceShowsNoSecret)
{
    // Static because a message handler is a plain function pointer: the lambda can have no
    // captures.
    static QString traced;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { traced += line; });
    QLoggingCategory::setFilterRules("vellune.debug=true");
    // Undoes the handler and the filter even if an ASSERT leaves the test early.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules("vellune*.debug=false\nvellune*.info=false");
    });

    const QString digest = sha1Text(u"1234");
    const QString key = "00112233445566778899AABBCCDDEEFF";
    controller->SetPin(digest);
    controller->GetPin();
    controller->SysSetPassword(digest);
    controller->Authenticate(gateway.settings.passwordDigest);
    controller->SetMailSettings({"mail.example", "25", "me", "hunter2"});
    controller->GetMailSettings();
    controller->SetDYNSettings({true, "me", "hunter2", "600", "home"});
    controller->GetDYNSettings();
    // A reply cut short after the password. The trace of a reply that cannot be read must hide it
    // just as well.
    faults.answer("Sys_GetDYNSettings", {"0", "1", "me", "hunter2"});
    controller->GetDYNSettings();
    controller->registerNode(0, "00124B0001A2C3D4", key);
    controller->getRegisterNodeTable(0);
    ASSERT_TRUE(controller->AddManualDevice("Door", "camera.png", "IPCamera", {{"pass", "hunter2"}}));
    controller->GetDevicesList();
    run();
    // Reads the device again now that its parameters, the password among them, are stored in the
    // gateway.
    controller->GetDevices();
    controller->SetTheme("sunny");
    const QString oldDigest = sha1Text(sim::DEFAULT_PASSWORD);
    run();

    // An empty trace would hide every secret too, so first make sure that methods, signals and
    // harmless values are really in it.
    for (const char *shown : {"Inside Vellune Controller:: Sys_SetPin", "Method Rsp:: Node_GetNode",
                              "Signal Rsp:: Node_GetApsLinkKeyRsp", "sunny"})
        EXPECT_TRUE(traced.contains(shown)) << shown;
    // The comparison ignores case because a digest or key may be traced in capitals or in small
    // letters.
    for (const QString &secret : {digest, oldDigest, key, QString("hunter2")})
        EXPECT_FALSE(traced.contains(secret, Qt::CaseInsensitive)) << secret;
}

} // namespace
