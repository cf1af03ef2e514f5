/*
 * Builds the sample home from a table of devices and a few fixed records. Each row becomes a node
 * that the gateway turns into a device; an optional preparation then sets its first state, and the
 * device is entered in the area that the row names. Link keys, scenes and links find devices by
 * name afterwards, so the names in the table act as keys for the rest of the setup. The settings
 * are filled in directly, without any request from the app.
 */
#include "simulator/SampleHome.h"

#include "simulator/Gateway.h"
#include "simulator/SampleScenes.h"
#include "simulator/SampleWizards.h"
#include "simulator/devices/energy/EvCharger.h"
#include "simulator/devices/energy/MeteringPlug.h"
#include "simulator/devices/energy/UtilityMeter.h"
#include "simulator/devices/insteon/FanController.h"
#include "simulator/devices/insteon/InsteonMeter.h"
#include "simulator/devices/insteon/InsteonSwitch.h"
#include "simulator/devices/io/IoModule.h"
#include "simulator/devices/networked/CameraEntry.h"
#include "simulator/devices/networked/HueLight.h"
#include "simulator/devices/networked/TcpLight.h"
#include "simulator/devices/zigbee/Dimmer.h"

namespace sim {
namespace {

using Preparation = std::function<void(Device &)>;

/// Puts a device into its first state through one of its kind's setters.
template<typename Kind, typename... Parameters>
Preparation with(void (Kind::*setter)(Parameters...), std::type_identity_t<Parameters>... values)
{
    // The values are copied into the function, which runs only once the device exists.
    // `std::type_identity_t` keeps them out of template deduction, so a plain 179 converts to
    // whatever type the setter takes. The cast throws std::bad_cast when the row's model produces
    // a device of another kind, so a wrong pairing of model and setter stops the setup at once.
    return [=](Device &device) { (dynamic_cast<Kind &>(device).*setter)(values...); };
}

// The table fills this by position, so a new member in the middle shifts the values of every row.
// Members that a row leaves off at the end keep their defaults; a row that needs a node but no
// preparation writes `{}` between them.
struct SampleDevice
{
    QString area; ///< Empty for a device that is in no area.
    QString name;
    QString model;
    QString picture;
    Preparation prepare;
    Node node; ///< For what else a device needs: its parameters, category or module address.
};

// Leaves the network address and the IEEE address open, so addDevice() makes up both. The port is
// text, like the host, and the same for every device.
Node reachedAt(const QString &host)
{
    return {.parameters = {{"ip", host}, {"port", "80"}}};
}

/// A module behind the power-line modem, which has its own address in place of an IEEE one.
Node onPowerLine(quint64 address, const QString &category = "Insteon")
{
    // Because the IEEE address is given, addDevice() keeps it and makes up only the network
    // address. X10 modules pass a category of their own in place of the default.
    return {.category = category, .ieee = address};
}

// The order of the rows decides the addresses. Only "Gateway" has a fixed one, 1; the others count
// up from 0x1A, so on an empty gateway "Annex router" gets 26, "Meridel radio" 27, "Energy
// coordinator" 28 and "Ceiling light" 30. A row put in between moves all that follow. Names must
// be unique, since a search by name returns the first match, and a renamed device must be renamed
// in the scenes and links too. An area must be spelled exactly as in installDevices().
QList<SampleDevice> sampleDevices()
{
    // clang-format off
    return {
        // The gateway's own radios and modem. Of the first three, the app takes the last for the main one.
        {"", "Annex router", "Vellune Router", "router.png"},
        {"", "Meridel radio", "Vellune Meridel", "gateway.png"},
        {"", "Gateway", "Vellune Coordinator", "gateway.png", {}, {.address = SAMPLE_COORDINATOR}},
        {"", "Energy coordinator", "Vellune SE Coordinator", "coordinator.png"},
        {"", "Power-line modem", "Vellune PLM", "plm.png"},

        // ZigBee switches and dimmers
        {"Living Room", "Ceiling light", "QK-Dimmer", "ceiling_light.png", with(&Dimmer::setLevel, 179)},
        {"Living Room", "Floor lamp", "QK-Switch", "lamp.png", with(&Switch::setOn, true)},
        {"Kitchen", "Counter lights", "QK-Dimmer", "led_strip.png", with(&Dimmer::setLevel, 255)},
        {"Kitchen", "Coffee maker", "QK-Switch", "coffee_maker.png"},
        {"Bedroom", "Bedside lamp", "QK-Dimmer", "night_light.png"},
        {"Garage", "Garage light", "QK-Switch", "bulb.png"},
        {"Garden", "Path lights", "QK-Switch", "outdoor_light.png"},

        // Insteon and X10
        {"Living Room", "Wall sconces", "Insteon Dimmer", "spotlight.png", with(&InsteonSwitch::setLevel, 153), onPowerLine(0x2A41C7)},
        {"Living Room", "Media outlet", "Insteon Dual Outlet", "dual_outlet.png", with(&InsteonSwitch::setLevel, 255), onPowerLine(0x31B09E)},
        {"Kitchen", "Fridge meter", "Insteon Meter", "power_meter.png", with(&InsteonMeter::setReading, 145, 312480), onPowerLine(0x1C77D2)},
        {"Kitchen", "Kitchen window", "Insteon Open/Close Sensor", "window.png", {}, onPowerLine(0x28E513)},
        {"Kitchen", "Kitchen radio", "X10 Switch", "speaker.png", {}, onPowerLine(0x66, "X10")},
        {"Bedroom", "Ceiling fan", "Insteon Fan", "fan.png", with(&FanController::setSpeed, 1), onPowerLine(0x22F4A8)},
        {"Bedroom", "Dresser lamp", "X10 Dimmer", "lamp.png", {}, onPowerLine(0x6E, "X10 Dimmer")},
        {"Garage", "Garage door", "Insteon IO Linc", "garage_door.png", {}, onPowerLine(0x3D0B64)},
        {"Garage", "Workshop thermostat", "Insteon Thermostat", "thermostat.png", {}, onPowerLine(0x1F9A35)},
        {"Garage", "Water heater leak", "Insteon Leak Sensor", "water_leak.png", {}, onPowerLine(0x2C5E81)},
        {"Garden", "Fountain", "Insteon Switch", "pump.png", {}, onPowerLine(0x3468FB)},
        {"Garden", "Driveway motion", "Insteon Motion Sensor", "motion.png", {}, onPowerLine(0x27D34C)},

        // ZigBee locks, sensors and climate
        {"Living Room", "Thermostat", "QK-Thermostat", "thermostat.png"},
        {"Living Room", "Front door", "QK-Lock", "lock.png"},
        {"Living Room", "Hall motion", "QK-Motion", "motion.png"},
        {"Living Room", "Wall keypad", "QK-Keypad", "keypad.png"},
        {"Living Room", "Party scene", "Vellune Scene", "scene_controller.png"},
        {"Kitchen", "Dining lights", "QK-Dimmer Plus", "dimmer.png", with(&Dimmer::setLevel, 153)},
        {"Kitchen", "Sink leak sensor", "QK-Leak", "water_leak.png"},
        {"Kitchen", "Smoke detector", "QK-Smoke", "smoke.png"},
        {"Bedroom", "Bedroom humidity", "QK-Humidity", "humidity.png"},
        {"Bedroom", "Night switch", "QK-Scene Switch", "switch.png"},
        {"Bedroom", "Panic button", "QK-Panic", "button.png"},
        {"Garage", "Side door", "QK-Contact", "door.png"},
        {"Garage", "Siren", "QK-Siren", "siren.png"},
        {"Garage", "Range extender", "QK-Repeater", "repeater.png"},
        {"Garden", "Outdoor temperature", "QK-Temperature", "temperature.png"},

        // Plugs, meters, load controllers and chargers
        {"Living Room", "TV plug", "QK-Plug", "tv.png", with(&MeteringPlug::run, 140, 86'400)},
        {"Kitchen", "Fridge plug", "QK-Plug Pro", "fridge.png", with(&MeteringPlug::run, 95, 412'700)},
        {"Garage", "Electricity meter", "QK-Utility Meter", "meter.png", with(&UtilityMeter::showMessage, "Peak rates apply from 4 to 9 PM.", true)},
        {"Garage", "Water heater", "QK-Load Switch", "water_heater.png", with(&Switch::setOn, true)},
        {"Garage", "Car charger", "QK-EV Charger", "ev_charger.png", with(&EvCharger::setState, EvCharger::Plugged)},
        {"Garden", "Pool pump", "QK-Load Controller", "pool.png", with(&Switch::setOn, true)},

        // The gateway's mail service. Lists leave out the first; the second opens the mail account.
        {"", "Messenger", "Messenger", "messenger.png"},
        {"", "Mail account", "Vellune Mailer", "messenger.png"},

        // Networked switches
        {"Bedroom", "Bedroom fan", "Wi-Fi Switch", "network_switch.png", {}, reachedAt("192.168.1.63")},

        // Networked thermostats and cameras
        {"Bedroom", "Upstairs thermostat", "IP Thermostat", "network_thermostat.png", {}, reachedAt("192.168.1.64")},
        {"Garden", "Garden camera", "IP Camera", "outdoor_camera.png", with(&CameraEntry::plugIn)},

        // Inputs and outputs, irrigation
        {"Garage", "Workshop I/O", "QKIO", "io_module.png", with(&IoModule::setInput, 0, true), {.category = "Insteon", .ieee = 0x1C4A07}},
        {"Garden", "Lawn sprinklers", "Pluvix16", "irrigation.png"},
        {"Garden", "Greenhouse drip", "Pluvix4", "valve.png"},
        {"Garden", "Flower beds", "QKFlora", "sprinkler.png", {}, {.category = "Insteon", .ieee = 0x1C4B12}},

        // Networked lights
        {"Living Room", "Reading light", "Hue Light", "color_light.png", with(&HueLight::setLevel, 102), reachedAt("192.168.1.61")},
        {"Bedroom", "Closet light", "TCP Light", "network_light.png", with(&TcpLight::setLevel, 60), reachedAt("192.168.1.62")},
    };
    // clang-format on
}

void installDevices(Gateway &gateway)
{
    // The areas must exist before the loop below, which looks them up by name and appends to their
    // nodes. The assignment replaces any areas the gateway had.
    gateway.home.areas = {
        {.name = "Living Room", .picture = "living_room.jpg"}, {.name = "Kitchen", .picture = "kitchen.jpg"},
        {.name = "Bedroom", .picture = "bedroom.jpg"},         {.name = "Garage", .picture = "garage.jpg"},
        {.name = "Garden", .picture = "garden.jpg"},
    };

    // The rows are changed in place, which is fine because the list is a temporary that lives
    // until the loop ends.
    for (SampleDevice &sample : sampleDevices()) {
        sample.node.name = sample.name;
        sample.node.model = sample.model;
        sample.node.picture = sample.picture;
        // The preparation has to come after this, as it works on the finished device. By then the
        // gateway listens to the device's frames, so any that a setter sends already go to the
        // server.
        Device &device = gateway.addDevice(sample.node);
        if (sample.prepare)
            sample.prepare(device);
        // An empty area name matches none of these, so such a device is on the network but in no
        // area. A misspelled one has the same result, without an error.
        for (Area &area : gateway.home.areas) {
            if (area.name == sample.area)
                area.nodes.append(device.node.address);
        }
    }
    // Not part of the home yet: it waits until permitJoining() opens the network and joins three
    // seconds later. It has no name or address of its own; the address is made up when it joins.
    gateway.bringNearby({.model = "QK-Switch"});
}

void installLinkKey(Gateway &gateway)
{
    // The address is looked up because it depends on the device's place in the table. The lookup
    // throws std::out_of_range when no device has that name, so the devices must be installed
    // first.
    gateway.home.linkKeys.append({gateway.device("Energy coordinator").node.address, "00124B0007E51A90",
                                  "83FED3407A939723A5C639B26916D505"});
}

void installLog(Gateway &gateway)
{
    // Ages are turned into times when the home is installed, so the records look equally old on
    // any day: 26h + 12min lies 94,320 seconds before now. The gateway's clock skew is not
    // included, unlike in addLogRecord().
    const auto ago = [](std::chrono::seconds age) { return Clock::now().addSecs(-age.count()); };
    // Replaces the whole log, oldest record first, and bypasses addLogRecord(), so the app gets no
    // signal for these records.
    gateway.home.log = {
        {0, Severity::Info, "Gateway", "The gateway has started.", ago(71h), true},
        {0, Severity::Notice, "Network", "Bedside lamp has joined the network.", ago(26h + 12min)},
        {0, Severity::Warning, "Network", "Path lights has a weak signal.", ago(5h + 40min)},
        {0, Severity::Info, "Wizard", "Coffee maker safety switched Coffee maker off.", ago(2h + 5min)},
    };
}

} // namespace

void installSampleHome(Gateway &gateway)
{
    Settings &settings = gateway.settings;
    settings.gatewayId = SAMPLE_GATEWAY_ID.toString();
    // Only the digest of the PIN is kept in the settings.
    settings.pinDigest = sha1Text(SAMPLE_PIN);
    settings.recoveryMail = SAMPLE_RECOVERY_MAIL.toString();
    settings.location = {"-07:00", "Denver", "39.7392", "-104.9903"};
    settings.mail = {"smtp.example.com", "587", "gateway@example.com", "vellune-mail"};
    // With an image present, upgrade() has something to install; it succeeds once and uses the
    // image up.
    gateway.firmware.upgrade = FirmwareImage{"1.15.0", "9"};

    // Devices come first because the link key, the scenes and the links resolve names to addresses
    // right away and throw if a name is not there.
    installDevices(gateway);
    installLinkKey(gateway);
    installSampleScenes(gateway);
    installSampleLinks(gateway);
    installSampleWizards(gateway);
    installLog(gateway);
}

} // namespace sim
