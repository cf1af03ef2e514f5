/*
 * Measures start-up time, memory and idle load on processes of their own, with a bare window as
 * the reference for all but the idle load. A `Child` runs for as long as its object lives, so
 * scopes and temporaries decide what is running during a measurement.
 */
#include "bench/Home.h"
#include "bench/figures/Figures.h"

#include <thread>

namespace bench {
namespace {

constexpr char APP[] = "vellune-bench-app";
constexpr char BARE[] = "vellune-bench-bare";
constexpr int STARTS = 7;
constexpr std::chrono::seconds IDLE_TIME{10};

double timeToFirstFrame(const QString &program, const QStringList &arguments = {})
{
    const double start = stamp();
    // The temporary `Child` is killed when this statement ends, so no start overlaps the next one.
    return Child(program, arguments).hear() - start;
}

double bareMemory()
{
    Child bare(BARE);
    bare.hear();
    return bare.residentMebibytes();
}

/// The app's process, once it rests on the list of all devices.
struct RestingApp : Child
{
    explicit RestingApp(const Home &home)
        : Child(APP, {home.dataFolder()})
    {
        // The first number marks the first frame, the second the list at rest.
        hear();
        hear();
    }
};

double memoryInLargeHome()
{
    const Home home(MANY_DEVICES);
    return RestingApp(home).residentMebibytes();
}

} // namespace

void measureStart()
{
    const Home home;
    Samples app, bare;
    // Taking turns spreads a change in the machine's load over both programs.
    for (int round = 0; round < STARTS; ++round) {
        app.push_back(timeToFirstFrame(APP, {home.dataFolder()}));
        bare.push_back(timeToFirstFrame(BARE));
    }
    print({"start to first screen", "ms", median(app), "a bare window", median(bare), 2});
}

void measureMemoryAndIdling()
{
    const double bare = bareMemory();
    const Home sample;
    const RestingApp app(sample);
    print({"resident memory, sample home", "MiB", app.residentMebibytes(), "a bare window", bare, 2});
    print({"resident memory, 500 devices", "MiB", memoryInLargeHome(), "a bare window", bare, 3});

    const double start = stamp();
    const double usedBefore = app.processorTime();
    std::this_thread::sleep_for(IDLE_TIME);
    // Both differences are in milliseconds: 50 of processor time in 10000 elapsed are 0.005, shown
    // as 0.5 %.
    const double share = (app.processorTime() - usedBefore) / (stamp() - start);
    print({"connected and idle", "%", 100 * share, "of a core", 0.5});
}

} // namespace bench
