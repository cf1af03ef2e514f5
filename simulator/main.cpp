/*
 * Runs a simulated gateway, its mediator, web services and FTP service in one console process. run
 * reads the options, furnishes the gateway, opens the ports, hands out the settings the app needs,
 * announces the services and then enters the event loop. The settings come after the ports, since
 * they carry the mediator's actual port. A failure on the way is thrown by fail, and main turns it
 * into one line on stderr and a failing exit code.
 */
#include "platform/Numbers.h"
#include "platform/SystemClock.h"
#include "simulator/Gateway.h"
#include "simulator/GeneratedHome.h"
#include "simulator/Mediator.h"
#include "simulator/SampleCloud.h"
#include "simulator/SampleHome.h"
#include "simulator/ftp/FtpService.h"
#include "simulator/web/WebServices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTextStream>

#include <stdexcept>

namespace {

constexpr int MOST_DEVICES = 10'000;

// Throwing, rather than exiting, lets the services already built in run be destroyed before main
// reports the reason. Since it never returns, callers can go on as if their check had passed.
[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

void say(const QString &line)
{
    // Qt::endl flushes, so a script that reads the output through a pipe gets each line at once.
    QTextStream(stdout) << line << Qt::endl;
}

void parseOptions(QCommandLineParser &options)
{
    // A default Firmware supplies both the default values and the help text, so the two cannot
    // drift apart.
    const sim::Firmware firmware;
    options.setApplicationDescription("Stands in for a Vellune gateway and its services, on 127.0.0.1.");
    options.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"port", "The gateway's port, 15000 by default; 0 takes a free one.", "port", "15000"},
        {"mediator-port", "The mediator's port, 15080 by default.", "port", "15080"},
        {"web-port", "The port of the web services, 15081 by default.", "port", "15081"},
        {"ftp-port", "The port of the FTP service, 15021 by default.", "port", "15021"},
        {"data-dir",
         "Points the app that uses this data folder at the services, in its settings.ini. Without it the "
         "lines are printed.",
         "folder"},
        {"fault",
         "Makes a service (cloud, documents, firmware, pictures, sun-times, geolocation, ftp) misbehave "
         "(silent, failing, garbled, broken-off). May be repeated.",
         "service=fault"},
        {"password", "The gateway's password, \"vellune\" by default.", "text",
         sim::DEFAULT_PASSWORD.toString()},
        {"type", "The gateway type, \"" + firmware.type + "\" by default.", "type", firmware.type},
        {"version", "The firmware version, " + firmware.version + " by default.", "version",
         firmware.version},
        {"bind-records", "Gives bind tables as byte records instead of JSON."},
        {"first-run", "A gateway fresh from its box, in place of the sample home."},
        {"devices", "A generated home of that many devices, in place of the sample home.", "count"},
    });
    // parse reports errors to its caller, where process would print them and exit by itself. It
    // does not act on "help" either, hence the check below.
    if (!options.parse(QCoreApplication::arguments()))
        fail(options.errorText());
    if (!options.positionalArguments().isEmpty())
        fail("Unexpected argument '" + options.positionalArguments().first() + "'.");
    if (options.isSet("help"))
        options.showHelp();
}

// The range is checked while the value still has 64 bits, so the cast to int loses nothing.
// "--port 70000" fails with "--port takes a number from 0 to 65535."
int number(const QCommandLineParser &options, const QString &name, int maximum)
{
    const std::optional<qint64> value = wholeInteger(options.value(name));
    if (!value || *value < 0 || *value > maximum)
        fail(QString("--%1 takes a number from 0 to %2.").arg(name).arg(maximum));
    return int(*value);
}

quint16 port(const QCommandLineParser &options, const QString &name)
{
    return quint16(number(options, name, 0xFFFF));
}

// "devices" wins over "first-run" in choosing the home, but the first-run flag is still set when
// both are given.
void furnish(sim::Gateway &gateway, const QCommandLineParser &options)
{
    if (options.isSet("devices")) {
        const int count = number(options, "devices", MOST_DEVICES);
        // 250 devices give 250, 25, 25 and 10. The divisions round down, so with fewer than 10
        // devices the last three counts are 0.
        sim::installGeneratedHome(gateway, {count, count / 10, count / 10, count / 25});
    } else if (options.isSet("first-run")) {
        sim::installGeneratedHome(gateway, {});
    } else {
        sim::installSampleHome(gateway);
    }

    gateway.startCheckIns();
    // Set after the home is installed, so that the options win over whatever it brought along.
    gateway.settings.firstRun = options.isSet("first-run");
    // The gateway holds a digest, not the password, and login compares digests.
    gateway.settings.passwordDigest = sha1Text(options.value("password"));
    gateway.firmware.type = options.value("type");
    gateway.firmware.version = options.value("version");
    if (options.isSet("bind-records"))
        gateway.firmware.bindTableForm = sim::BindTableForm::Records;
}

// Takes any service with listen and errorString. Those that open their port in the constructor go
// through checkListening instead.
void listen(auto &service, const QString &name, quint16 port)
{
    if (!service.listen(port))
        fail(QString("%1 cannot listen on port %2: %3.").arg(name).arg(port).arg(service.errorString()));
}

void checkListening(const auto &service, const QString &name)
{
    if (!service.isListening())
        fail(name + " cannot listen on the port given.");
}

// Asks the service for its port instead of repeating the option, because 0 lets the system choose
// one.
void announce(const auto &service, const QString &name)
{
    say(QString("%1 listening on 127.0.0.1:%2").arg(name).arg(service.port()));
}

// The option reads "service=fault". A service name stands for one or more web paths, and
// "documents" covers three; "ftp" is handled apart. Each fault name has a web form and an FTP
// form.
void applyFault(const QString &option, sim::WebServices &web, sim::FtpService &ftp)
{
    using Web = sim::WebServices;
    const QMap<QString, QStringList> services{
        {"cloud", {Web::CLOUD}},
        {"documents", {Web::MODEL_REFERENCE, Web::VERSION_FEATURES, Web::DESKTOP_VERSION}},
        {"firmware", {Web::FIRMWARE}},
        {"pictures", {Web::PICTURES}},
        {"sun-times", {Web::SUN_TIMES}},
        {"geolocation", {Web::GEOLOCATION}},
    };
    const QMap<QString, std::pair<Web::Fault, sim::FtpService::Fault>> faults{
        {"silent", {Web::Fault::Silent, {}}},
        {"failing", {Web::Fault::Failing, {.reply = "452 No space left\r\n"}}},
        {"garbled", {Web::Fault::Garbled, {.reply = "Down for maintenance\r\n"}}},
        {"broken-off", {Web::Fault::BrokenOff, {.reply = "150 Ready for the file\r\n", .closesData = true}}},
    };

    const QString service = option.section('=', 0, 0);
    const auto fault = faults.find(option.section('=', 1));
    // Text without "=" has an empty fault name and ends up here as well.
    if (fault == faults.end() || (service != u"ftp" && !services.contains(service)))
        fail("Unknown fault '" + option + "'.");
    // Only the upload command misbehaves; the FTP service's other commands get no fault here.
    if (service == u"ftp")
        ftp.faults["STOR"] = fault->second;
    // For "ftp" this loop does nothing: looking up a missing key in a const map gives an empty
    // list and inserts nothing.
    for (const QString &path : services[service])
        web.setFault(path, fault->first);
}

void printSettings(const QVariantMap &settings)
{
    say("For the app's settings.ini:");
    QString section;
    for (const auto &[path, value] : settings.asKeyValueRange()) {
        // A QVariantMap is sorted by key, so the keys of one section are neighbours and its
        // heading is printed once. exchange stores the new section and returns the old one for the
        // comparison: "mediator/host" prints "[mediator]", and "mediator/port" after it prints no
        // heading.
        if (const QString next = path.section('/', 0, 0); std::exchange(section, next) != next)
            say('[' + section + ']');
        say(path.section('/', 1) + '=' + value.toString());
    }
}

// Sets the given keys alone, so other entries in an existing settings.ini stay.
void writeSettings(const QVariantMap &settings, const QDir &dataFolder)
{
    QSettings file(dataFolder.filePath("settings.ini"), QSettings::IniFormat);
    for (const auto &[path, value] : settings.asKeyValueRange())
        file.setValue(path, value);
    // QSettings may put off writing, so without sync the status could not yet show a failed write.
    file.sync();
    if (file.status() != QSettings::NoError)
        fail("Cannot write " + file.fileName() + '.');
}

int run()
{
    QCommandLineParser options;
    parseOptions(options);

    // Nothing names the clock again; what counts is its lifetime. Locals are destroyed in reverse
    // order, so it outlives the gateway and the services declared after it.
    SystemClock clock;
    sim::Gateway gateway;
    furnish(gateway, options);
    // No mail leaves the machine, so the console is the inbox.
    gateway.subscribe(sim::Gateway::MAIL_SENT, &gateway, [](const QString &mail) { say(mail); });

    sim::Mediator mediator;
    mediator.add(gateway);
    listen(mediator, "Mediator", port(options, "mediator-port"));

    sim::WebServices web(port(options, "web-port"));
    checkListening(web, "Web services");
    sim::FtpService ftp(port(options, "ftp-port"));
    checkListening(ftp, "FTP service");
    for (const QString &fault : options.values("fault"))
        applyFault(fault, web, ftp);

    listen(gateway.server, "Gateway", port(options, "port"));
    // Stores the port actually taken, so that the network settings report it even when the option
    // was 0.
    gateway.settings.lan.port = gateway.port();

    QVariantMap settings{{"mediator/host", "127.0.0.1"},
                         {"mediator/port", mediator.port()},
                         {"secrets/default_gateway_password", sim::DEFAULT_PASSWORD.toString()},
                         {"secrets/ftp_password", ftp.password}};
    // Merges the web services' own entries; where a key is in both, theirs replaces the one above.
    settings.insert(web.settings());
    if (options.isSet("data-dir"))
        writeSettings(settings, options.value("data-dir"));
    else
        printSettings(settings);

    // Nothing can fail from here on. The gateway's line comes last: scripts wait for it.
    announce(mediator, "Mediator");
    announce(web, "Web services");
    announce(ftp, "FTP service");
    announce(gateway.server, "Gateway");

    // This gateway never listens on a port of its own here and is added to the mediator instead.
    // Qt delivers new connections from the event loop, so a client that reacts to the lines above
    // still finds the rest of this setup done.
    sim::Gateway second;
    sim::installGeneratedHome(second, {});
    second.settings.firstRun = true;
    mediator.add(second);
    sim::installSampleCloud(web.cloud, gateway, second);
    // The first release is given this gateway's type, and the same release becomes its upgrade, so
    // what the firmware list offers is what "Sys_Upgrade" installs. The list must not be empty
    // here.
    web.firmware.gatewayReleases.first().type = gateway.firmware.type;
    const sim::GatewayRelease &release = web.firmware.gatewayReleases.first();
    gateway.firmware.upgrade = sim::FirmwareImage{release.version, release.revision};
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Made outside the try block: the options are read from its arguments, and it has to outlive
    // everything in run.
    QCoreApplication application(argc, argv);
    try {
        return run();
    } catch (const std::exception &error) {
        QTextStream(stderr) << "vellune-sim: " << error.what() << Qt::endl;
        return EXIT_FAILURE;
    }
}
