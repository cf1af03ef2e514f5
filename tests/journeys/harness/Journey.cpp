/*
 * Runs the app against the simulated gateway and turns Qt's warnings into test failures. `launch`
 * restarts the core and builds a new app on it; `start` and `startConnected` add to that, and the
 * area and device helpers work on the connected app. The destructor ends the app first, then gives
 * back the message handler and has the audit look for secrets in the trace and in the data folder.
 */
#include "journeys/harness/Journey.h"

#include "platform/Digest.h"
#include "shared/controllers/PersistenceController.h"
#include "simulator/SampleHome.h"
#include "ui/AppWindow.h"
#include "ui/views/areas/devices/DeviceItemRenderer.h"

#include <QDir>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>

// A statically linked QML plugin needs this reference, or the linker may leave it out and its
// types would be unknown.
Q_IMPORT_QML_PLUGIN(VellunePlugin)

namespace {

// The category is tested first, so the app's own trace goes to the audit whatever its severity,
// even a warning.
void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool isTrace = QByteArray(context.category).startsWith("vellune");
    const bool isOffscreenLimit = message.startsWith("This plugin does not support");
    if (isTrace)
        SecretAudit::Instance().noteTrace(message);
    else if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else if (!isOffscreenLimit && !message.contains("XDG_RUNTIME_DIR"))
        ADD_FAILURE() << message;
}

} // namespace

void PrintTo(Layout layout, std::ostream *out)
{
    *out << (layout == Layout::Tablet ? "Tablet" : "Phone");
}

Journey::Journey()
    : CoreFixture({}, Start::Later)
    , Screen(clock)
    , m_previousHandler(qInstallMessageHandler(failOnWarning))
{}

Journey::~Journey()
{
    // The app goes while the handler is still in place, so a warning during its teardown fails the
    // test too.
    app.reset();
    QPixmapCache::clear();
    qInstallMessageHandler(m_previousHandler);

    // Named only now, since the digests and keys can change while a test runs, and before the
    // trace is checked against them.
    audit.noteUntraceable(gateway.settings.passwordDigest);
    audit.noteUntraceable(gateway.settings.pinDigest);
    for (const sim::LinkKey &entry : std::as_const(gateway.home.linkKeys))
        audit.noteUntraceable(entry.key);
    audit.checkAndForgetTrace();
    audit.checkFiles(folder.path());
}

void Journey::launch(const QVariantMap &settings)
{
    app.reset();
    restart(settings, Start::Later);
    app.emplace(*core, Quenlith::Options{.size = isTablet() ? TABLET_SIZE : PHONE_SIZE, .animated = false});
    // Lists would otherwise make the rows near the screen in slices of real time, differently in each run.
    app->window().engine()->setIncubationController(nullptr);
    settle();
}

void Journey::start(const QVariantMap &settings)
{
    launch(settings);
    CloudAccountPopup::close();
    settle();
}

void Journey::startConnected(const QVariantMap &settings)
{
    // Fills empty values only, so what a test has set before the start stays.
    if (gateway.settings.pinDigest.isEmpty())
        gateway.settings.pinDigest = sha1Text(sim::SAMPLE_PIN);
    if (gateway.settings.recoveryMail.isEmpty())
        gateway.settings.recoveryMail = sim::SAMPLE_RECOVERY_MAIL.toString();
    if (PersistenceController::Instance().loadConnections().isEmpty())
        addConnection();

    start(settings);
    // The app may have connected by itself during the start.
    if (!communications().IsConnected())
        communications().connectToAvailableConnections();
    waitUntil([] { return communications().IsConnected(); });
    finishRequests();
    settle();
}

void Journey::startInSampleHome(const QVariantMap &settings)
{
    sim::installSampleHome(gateway);
    startConnected(settings);
}

void Journey::openArea(const QString &name)
{
    tap("tile_group > " + name);
    finishRequests();
    settle();
}

void Journey::loseTheGateway()
{
    // Offline before the links are cut, or the app could connect again at once.
    gateway.server.setOnline(false);
    gateway.server.closeLinks();
    clock.advance(1s);
    ASSERT_FALSE(communications().IsConnected());
}

void Journey::showDevice(const QString &name)
{
    find("device_list > " + name);
    clock.advance(DeviceItemRenderer::DWELL_TIME);
    finishRequests();
    settle();
}

void Journey::openDevice(const QString &name)
{
    // Without a list on show, the app must be at the home screen, where `openArea` finds its tile.
    if (!sees("device_list"))
        openArea();
    showDevice(name);
    tap("device_list > " + name);
    finishRequests();
    settle();
}

void Journey::screenshot(const QString &name)
{
    settle();
    const QDir screens(SCREENS_FOLDER);
    screens.mkpath(".");
    const QString file = screens.filePath(name + (isTablet() ? "-tablet.png" : "-phone.png"));
    EXPECT_TRUE(window().grabWindow().save(file)) << file;
}

QQuickWindow &Journey::window() const
{
    // Throws `std::bad_optional_access` when no app has been launched.
    return app.value().window();
}
