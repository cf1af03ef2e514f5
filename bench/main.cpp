/*
 * Runs the chosen groups of measurements, or all of them without arguments, and prints one table.
 * Groups run one after another, and each makes its homes and apps as locals, so they are gone
 * before the next group starts. Only an exception makes the run fail; a missed limit is just
 * printed.
 */
#include "bench/App.h"
#include "bench/Home.h"
#include "bench/figures/Figures.h"

#include <QGuiApplication>

namespace {

using namespace bench;

void measureLargeHome()
{
    // Declared before the app, so the gateway outlives it.
    Home home(MANY_DEVICES);
    App app(home.dataFolder());
    measureLoading(app, home);
    measureResponse(app, home);
    measureSlowLinkResponse(app, home);
    measureListOpening(app);
    measureScrolling(app, home);
}

struct Group
{
    QString name;
    void (*measure)();
};

} // namespace

int main(int argc, char *argv[])
{
    // The programs that this one starts inherit these.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    // Must be set before `QGuiApplication` is constructed, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    const QList<Group> groups{{"start", measureStart},
                              {"memory", measureMemoryAndIdling},
                              {"lists", measureLargeHome},
                              {"topology", measureTopology},
                              {"slow", measureSlowStart}};
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    try {
        // Checked first, so a mistyped name ends the run before anything is measured.
        for (const QString &name : chosen)
            require(std::ranges::count(groups, name, &Group::name) > 0, "There is no group '" + name + "'");
        printHeading();
        for (const Group &group : groups) {
            // The table's order counts, not the arguments', and a repeated name runs once.
            if (chosen.isEmpty() || chosen.contains(group.name))
                group.measure();
        }
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "vellune-bench: %s.\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
