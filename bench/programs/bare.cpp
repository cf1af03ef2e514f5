// The reference: a bare Qt Quick Controls window of the app's size. It tells when its first frame was drawn.

#include "bench/Measure.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic

        ApplicationWindow {
            width: 1100
            height: 720
            visible: true

            Button { text: "Vellune" }
        })");
    const auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { bench::tell(bench::stamp()); });
    return QGuiApplication::exec();
}
