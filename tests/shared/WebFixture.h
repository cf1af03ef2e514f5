#pragma once

#include "shared/AppCore.h"
#include "simulator/web/WebServices.h"
#include "support/EventLog.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "support/TestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A started core whose settings point at the simulated web services.
class WebFixture : public testing::Test
{
protected:
    using Web = sim::WebServices;

    WebFixture()
    {
        clock.setUnansweredHttpRequests([this] { return web.unansweredRequestCount(); });
        folder.writeSettings(web.settings());
        restart();
    }

    void restart(const QVariantMap &settings = {})
    {
        folder.writeSettings(settings);
        core.emplace(folder.path()).start();
        clock.settle();
    }

    TestClock clock;
    TestFolder folder;
    Web web;
    std::optional<AppCore> core;
};
