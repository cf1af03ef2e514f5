/*
 * Gives gateway tests a real controller that talks to a simulated gateway on the local host, in
 * time that a test clock advances. SetUp() logs in, the test queues calls and lets run() carry
 * them out, and TearDown() fails the test if the server lists any rejections.
 */
#pragma once

#include "qkFramework/Controllers/VelluneController.h"
#include "simulator/Gateway.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// A controller that is logged in to an empty simulated gateway.
class ControllerFixture : public testing::Test
{
protected:
    void SetUp() override { logIn(); }
    void TearDown() override { EXPECT_THAT(gateway.server.rejections(), IsEmpty()); }

    void makeController(double tick = 10)
    {
        controller = std::make_unique<VelluneController>(lists, "127.0.0.1", gateway.port(), tick);
    }

    void logIn()
    {
        // Replaces the controller, so logs that listen() made before this belong to the old one.
        makeController();
        controller->Connect();
        controller->Authenticate(gateway.settings.passwordDigest);
        ASSERT_TRUE(clock.advanceUntil([this] { return controller->Authenticated(); }));
        // Keeps the login out of the requests that a test counts.
        gateway.server.forgetRequests();
    }

    /// Long enough for every queued request and chain, too short for any time-out.
    void run() { clock.advance(1s); }

    template<typename Payload>
    EventLog<Payload> listen(Event<Payload> event)
    {
        return {*controller, event};
    }

    template<typename Record, typename Field>
    static QList<Field> each(const QList<Record> &records, Field Record::*field)
    {
        QList<Field> values;
        for (const Record &record : records)
            values.append(record.*field);
        return values;
    }

    // Members are destroyed in reverse, so the controller goes first, while the lists, the gateway
    // and the clock still exist.
    TestClock clock;
    sim::Gateway gateway;
    sim::Faults &faults = gateway.server.faults;
    GatewayLists lists;
    std::unique_ptr<VelluneController> controller;
};
