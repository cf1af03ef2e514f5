/*
 * Plays fuzzed gateway traffic to the app over a simulated connection and checks that the app
 * still works afterwards. Each input is sent first, then readAll() makes the requests that belong
 * to the object named in it, so that the fuzzed reply gets asked for. The faults are then cleared
 * and expectRecovery() demands an ordinary list of areas. App and gateway live on from one input
 * to the next.
 */
#include "fixtures/DeviceFixture.h"
#include "fuzz/Fuzzing.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "simulator/GeneratedHome.h"

namespace {

/// An input that starts with "<" is sent as it stands. Any other is a name and its arguments, a line each,
/// and is sent both as the signal and as the reply of that name. After each, the app must still be able to
/// read its areas.
class GatewayTarget : public FuzzTarget, CoreFixture
{
public:
    GatewayTarget()
    {
        sim::installGeneratedHome(gateway, {.devices = 2, .areas = 1, .wizards = 1, .scenes = 1});
        DeviceFixture::registerControls();
    }

    void feed(const QByteArray &input) override
    {
        // The constructor doesn't connect, so the first input does it here.
        if (!communications().IsConnected())
            connectToGateway();

        // Splitting an empty string still yields one empty item, so takeFirst() has something to
        // take.
        QStringList arguments = QString::fromUtf8(input).split('\n');
        const QString name = arguments.takeFirst();
        if (input.startsWith('<')) {
            gateway.server.sendRaw(input + '\0');
        } else {
            gateway.server.sendSignal(name, arguments);
            gateway.server.faults.answer(name, arguments);
        }
        // The object is what precedes the first underscore: "Nwk_Some_Name" gives "Nwk". A name
        // without an underscore is taken whole.
        readAll(name.section('_', 0, 0));
        // This must come before expectRecovery(), whose own request would otherwise meet the
        // fuzzed answer.
        gateway.server.faults.clear();
        gateway.server.forgetRequests();
        expectRecovery();
    }

private:
    void readAll(const QString &object)
    {
        CommunicationsController &app = communications();
        if (object == "Sys") {
            app.connectToAvailableConnections(true);
            clock.advance(2s);
            for (const InfoKind kind : SETTINGS)
                app.forgetInfo(kind);
            app.getControllerNetworkSettings();
            app.getControllerTimeZoneSettings();
            app.getControllerTimeVars();
            app.getControllerDynamicDNSSettings();
            app.getControllerEmailSettings();
        } else if (object == "Nwk") {
            app.requestNetworkTopology(std::nullopt, false);
        } else if (object == "Areas") {
            app.getAreas(true);
        } else if (object == "Scene") {
            app.getScenes(true);
        } else if (object == "Action") {
            app.getActions(true);
        } else {
            app.getDevices(std::nullopt, true);
        }
        finishRequests();
        for (const Device &device : app.getDevices().value_or(QList<Device>()))
            DeviceDescriptorManager::Instance().extendDevice(device);
    }

    void expectRecovery()
    {
        if (!communications().IsConnected())
            connectToGateway();
        // The log must exist before the request, or it could miss the event.
        const EventLog areas(communications(), VelluneCommunicationEvent::ON_GET_AREAS_SUCCEEDED);
        communications().getAreas(true);
        if (!clock.advanceUntil([&] { return !areas.isEmpty(); }))
            qFatal("The app has stalled");
    }

    static constexpr std::array SETTINGS{
        InfoKind::NWK_SETTINGS_INFO_ARRIVED, InfoKind::TZ_SETTINGS_INFO_ARRIVED,
        InfoKind::DYN_SETTINGS_INFO_ARRIVED, InfoKind::MAIL_SETTINGS_INFO_ARRIVED,
        InfoKind::TIMEVARS_SETTINGS_INFO_ARRIVED};
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget()
{
    return std::make_unique<GatewayTarget>();
}
