/*
 * Runs the tests under one application object that needs no display.
 */
#include <QGuiApplication>
#include <QLoggingCategory>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);

    // These must be set before the application is made, since Qt chooses its platform and event
    // dispatcher then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("no_proxy", "*");
    qputenv("QT_NO_GLIB", "1");
    // QT_LOGGING_RULES=vellune.debug=true brings the trace back.
    QLoggingCategory::setFilterRules(QStringLiteral("vellune*.debug=false\nvellune*.info=false"));

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
