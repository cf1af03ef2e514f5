#include "platform/SystemClock.h"
#include "shared/AppCore.h"
#include "shared/controllers/ConfigurationManager.h"
#include "ui/Quenlith.h"
#include "utils/Files.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>
#include <QRegularExpression>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(VellunePlugin)

namespace {

constexpr int USAGE_ERROR = 2;

struct Arguments
{
    QString dataFolder = AppCore::defaultDataFolder();
    Quenlith::Options options;
};

[[noreturn]] void refuse(const QString &reason)
{
    std::fprintf(stderr, "vellune: %s\n", qPrintable(reason));
    std::exit(USAGE_ERROR);
}

QSize readSize(const QString &text)
{
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(text);
    if (!match.hasMatch())
        refuse("--size needs a width and a height of 100 to 9999, such as 360x640.");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// It has an application of its own, so that it answers where there is no display.
Arguments readArguments(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Controls Vellune home-automation gateways.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    const QCommandLineOption dataDir("data-dir", "Keep settings and saved gateways in <DIR>.", "DIR");
    const QCommandLineOption size("size", "Open the window at this size. Up to 800 gives the phone layout.",
                                  "WxH");
    parser.addOptions({help, version, dataDir, size});

    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    Arguments arguments;
    if (parser.isSet(size))
        arguments.options.size = readSize(parser.value(size));
    if (parser.isSet(dataDir)) {
        arguments.dataFolder = parser.value(dataDir);
        if (arguments.dataFolder.isEmpty() || !makePrivateFolder(arguments.dataFolder))
            refuse(QString("Cannot use '%1' as the data folder.").arg(arguments.dataFolder));
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName("Quenlith");
    QCoreApplication::setApplicationName("Vellune");
    QCoreApplication::setApplicationVersion(ConfigurationManager::getApplicationVersion());
    const Arguments arguments = readArguments(argc, argv);

    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("vellune");
    QGuiApplication::setWindowIcon(QIcon(":/assets/icons/vellune.png"));
    SystemClock clock;
    AppCore core(arguments.dataFolder);
    const Quenlith app(core, arguments.options);
    QObject::connect(&app, &Quenlith::exitRequested, &application, &QCoreApplication::quit);
    return QGuiApplication::exec();
}
