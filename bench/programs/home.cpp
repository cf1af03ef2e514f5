// The far end of `bench::Home`: vellune-bench-home <data folder> <devices>. It answers each command on its
// standard input with a number.

#include "bench/Home.h"

#include "bench/Measure.h"
#include "platform/Digest.h"
#include "platform/SystemClock.h"
#include "simulator/Gateway.h"
#include "simulator/GeneratedHome.h"
#include "simulator/SampleHome.h"
#include "simulator/devices/zigbee/Switch.h"
#include "simulator/web/WebServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSettings>
#include <QSocketNotifier>
#include <QTcpSocket>

#include <unistd.h>

#include <iostream>

namespace {

using bench::Home;

constexpr Milliseconds REPORT_PERIOD = 5ms;

// A simulated gateway whose connections are accepted here first, so that arrivals can be stamped
// before the gateway sees them. Stamps come from a steady clock and are appended, so `m_arrivals`
// stays sorted, which the binary searches in `answer` rely on.
class StampedHome : public QObject
{
public:
    explicit StampedHome(int devices)
    {
        // Only `generate` fills `m_lights`; the commands that work the lamp or start reports need
        // at least one light in it.
        if (devices == 0)
            sim::installSampleHome(m_gateway);
        else
            generate(devices);
        connect(&m_listener, &QTcpServer::newConnection, this, &StampedHome::accept);
        // Without a port given, the system picks a free one, so several homes can run at once.
        bench::require(m_listener.listen(QHostAddress::LocalHost), m_listener.errorString());
    }

    void writeProfile(const QDir &folder) const
    {
        const QVariantMap values = m_web.settings();
        QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
        for (const auto &[path, value] : values.asKeyValueRange())
            settings.setValue(path, value);

        // The port is known only once the listener is open, which the constructor has seen to.
        const QJsonObject connection{{"ConnectionID", 1},
                                     {"ConnectionName", "Home"},
                                     {"LocalHostName", "127.0.0.1"},
                                     {"LocalPort", m_listener.serverPort()},
                                     {"Password", m_gateway.settings.passwordDigest},
                                     {"DefaultConnection", true}};
        QFile store(folder.filePath("FXAppCache.json"));
        bench::require(store.open(QIODevice::WriteOnly), store.errorString());
        store.write(QJsonDocument(QJsonObject{{"connections", QJsonArray{connection}}}).toJson());
    }

    void setLatency(Milliseconds latency) { m_gateway.server.setLatency(latency); }

    double answer(const QString &command)
    {
        if (command == "connected-at")
            return m_connectedAt;
        // Finds the first arrival strictly later than the time: with 10, 20 and 30, asking after
        // 20 gives 30. If there is none, `at` throws.
        if (command.startsWith("request-after "))
            return m_arrivals.at(std::ranges::upper_bound(m_arrivals, command.section(' ', 1).toDouble())
                                 - m_arrivals.begin());
        if (command == "request-count")
            return double(m_gateway.server.requests().size());
        // The same search, used as a count: with 10, 20 and 30, asking by 20 gives 2, as an
        // arrival at that very moment is included.
        if (command.startsWith("requests-by "))
            return double(std::ranges::upper_bound(m_arrivals, command.section(' ', 1).toDouble())
                          - m_arrivals.begin());
        if (command == "login-count")
            return double(m_gateway.server.requests("Sys_Authenticate").size());
        if (command == "is-lamp-on")
            return m_lights.at(0)->isOn();
        if (command.startsWith("lamp-command-after "))
            return lampCommandAfter(command.section(' ', 1).toDouble());
        if (command.startsWith("set-latency ")) {
            m_gateway.server.setLatency(Milliseconds(command.section(' ', 1).toInt()));
            // `Child::ask` blocks until a number comes, so commands with nothing to tell still
            // answer.
            return 0;
        }
        if (command == "flip-lamp")
            return flip(0);
        if (command == "start-reports") {
            // The running count also picks the light: with three lights the order is 0, 1, 2, 0.
            m_reporter.startRepeating(REPORT_PERIOD, [this] { flip(m_reports++ % m_lights.size()); });
            return 0;
        }
        // The last command known, so anything else that gets this far is refused.
        bench::require(command == "stop-reports", "Unknown command");
        m_reporter.stop();
        // Setting the count back to 0 lets the next run start with the first light again.
        return double(std::exchange(m_reports, 0));
    }

private:
    void generate(int devices)
    {
        sim::installGeneratedHome(m_gateway,
                                  {.devices = devices, .areas = Home::AREAS, .wizards = Home::WIZARDS});
        // Without these the app would open its security page.
        m_gateway.settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
        m_gateway.settings.recoveryMail = sim::SAMPLE_RECOVERY_MAIL.toString();

        auto &areas = m_gateway.home.areas;
        QList<quint16> &nodes = areas.find(areas.ids().first())->nodes;
        // `measureListOpening` looks for an area of exactly this length; a shorter one would stay
        // as it is.
        nodes = nodes.mid(0, Home::FEW_DEVICES);
        // Keeps the gateway's device order and passes over whatever is not a switch, so index 0 is
        // the first switch, the one that the lamp commands mean.
        for (sim::Device *device : m_gateway.devices()) {
            if (auto *light = dynamic_cast<sim::Switch *>(device))
                m_lights.push_back(light);
        }
    }

    // The stamp is taken before the gateway reads the request.
    void accept()
    {
        // A later connection overwrites this, so "connected-at" tells of the latest one.
        m_connectedAt = bench::stamp();
        QTcpSocket *socket = m_listener.nextPendingConnection();
        // Connected before `adopt` hands the socket on, as Qt calls slots in the order in which
        // they were connected. Each signal adds one stamp.
        connect(socket, &QIODevice::readyRead, this, [this] { m_arrivals.push_back(bench::stamp()); });
        m_gateway.server.adopt(socket);
    }

    /// 0 while none has come.
    double lampCommandAfter(double time) const
    {
        constexpr int ATTRIBUTE_ACCESS = 0x80;
        const QString lamp = QString::number(m_lights.at(0)->node.address);
        for (const sim::Request &request : m_gateway.server.requests("Node_ClusterCommand")) {
            const QStringList values = request.values();
            // Moves the gateway's time onto the shared clock: received at 500 with an offset of
            // 1000000 becomes 1000500, comparable with `time`.
            const double arrival = double(request.received.count()) + m_clockOffset;
            // A first value with the 0x80 bit is passed over: 130 has it and is skipped, 2 has not
            // and counts.
            if (values.value(1) == lamp && !(values.value(0).toInt() & ATTRIBUTE_ACCESS) && arrival > time)
                return arrival;
        }
        return 0;
    }

    double flip(size_t light)
    {
        // Taken before the switch changes, so the work of sending the report counts towards the
        // time until the row is redrawn.
        const double now = bench::stamp();
        m_lights.at(light)->setOn(!m_lights.at(light)->isOn());
        return now;
    }

    sim::Gateway m_gateway;
    sim::WebServices m_web;
    QTcpServer m_listener;
    // Borrowed from `m_gateway`, which is declared earlier and so destroyed later.
    std::vector<sim::Switch *> m_lights;
    Timer m_reporter;
    size_t m_reports = 0;
    double m_connectedAt = 0;
    bench::Samples m_arrivals;
    /// From the gateway's clock, which stamps the requests, to the stamps of all processes.
    const double m_clockOffset = bench::stamp() - double(Clock::elapsed().count());
};

int run()
{
    const QStringList arguments = QCoreApplication::arguments();
    // Stands before `home`, whose construction already reads `Clock::elapsed()` for its offset.
    SystemClock clock;
    StampedHome home(arguments.value(2).toInt());
    home.setLatency(Milliseconds(arguments.value(3).toInt()));
    home.writeProfile(arguments.value(1));

    // Each command waits for its answer, so no second one can hide in the stream's buffer.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // Reading fails when the other side closes the pipe, and the program then ends by itself.
        if (std::string command; std::getline(std::cin, command))
            bench::tell(home.answer(QString::fromStdString(command)));
        else
            QCoreApplication::quit();
    });
    // The `Home` constructor waits for this number and ignores its value. It must come after the
    // profile is written and the port is open, since the app may be started on the folder right
    // after.
    bench::tell(bench::stamp());
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        // A port that cannot be opened or a profile that cannot be written ends here, before any
        // number is told.
        return run();
    } catch (const std::exception &error) {
        std::cerr << "vellune-bench-home: " << error.what() << ".\n";
        return EXIT_FAILURE;
    }
}
