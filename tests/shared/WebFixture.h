#pragma once

#include "fixtures/CoreFixture.h"

/// A started core whose settings point at the simulated web services.
class WebFixture : public CoreTest
{
protected:
    using Web = sim::WebServices;

    WebFixture() { restart(web().settings()); }
};
