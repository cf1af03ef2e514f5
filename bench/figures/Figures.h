#pragma once

#include "bench/Measure.h"

namespace bench {

class App;
class Home;

constexpr int MANY_DEVICES = 500;

struct Figure
{
    const char *name = "";
    const char *unit = "ms";
    double value = 0;
    const char *referenceName = "";
    double reference = 0;
    double limit = 1; ///< The highest ratio of value to reference that counts as reached.
};

void printHeading();
void print(const Figure &figure);

// Each of these starts the app as a process of its own.
void measureStart();
void measureMemoryAndIdling();

// These work one app, in a home of `MANY_DEVICES`. Loading comes first.
void measureLoading(App &app, Home &home);
void measureListOpening(App &app);
void measureResponse(App &app, Home &home);
/// The time from a tap to its command on the wire while the rows' reads wait, with replies that take 2 s.
void measureSlowLinkResponse(App &app, Home &home);
void measureScrolling(App &app, Home &home);

/// Makes its own app, so no other may exist.
void measureTopology();
/// Makes its own app, over a slow link, so no other may exist.
void measureSlowStart();

} // namespace bench
