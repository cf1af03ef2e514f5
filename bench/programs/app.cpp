// The app alone in a process, on the data folder given. It tells when its first frame was drawn, and then
// when it has connected, opened the list of all devices and come to rest.

#include "bench/App.h"

#include "bench/Measure.h"

#include <QGuiApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/assets/icons/vellune.png"));
    try {
        bench::App app(QCoreApplication::arguments().value(1));
        bench::tell(app.waitForFrame());
        app.waitForDevices();
        app.openArea();
        app.rest(3s);
        bench::tell(bench::stamp());
        return QGuiApplication::exec();
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "vellune-bench-app: %s.\n", error.what());
        return EXIT_FAILURE;
    }
}
