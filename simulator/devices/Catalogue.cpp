/*
 * Decides which class simulates a device, from its model name. One table serves all three public
 * functions, so a new kind needs only its include and one row here. For a device added by hand,
 * modelAddedAs turns the type into a model, and makeDevice turns a node with that model into an
 * object. A name that is not in the table is no error in either step.
 */
#include "simulator/devices/Catalogue.h"

#include "simulator/devices/energy/EvCharger.h"
#include "simulator/devices/energy/LoadController.h"
#include "simulator/devices/energy/MeteringPlug.h"
#include "simulator/devices/energy/UtilityMeter.h"
#include "simulator/devices/insteon/BatterySensor.h"
#include "simulator/devices/insteon/DualOutlet.h"
#include "simulator/devices/insteon/FanController.h"
#include "simulator/devices/insteon/InsteonMeter.h"
#include "simulator/devices/insteon/InsteonThermostat.h"
#include "simulator/devices/insteon/IoLinc.h"
#include "simulator/devices/insteon/PowerLineModem.h"
#include "simulator/devices/io/IoModule.h"
#include "simulator/devices/irrigation/Flora.h"
#include "simulator/devices/irrigation/Pluvix.h"
#include "simulator/devices/networked/CameraEntry.h"
#include "simulator/devices/networked/HueLight.h"
#include "simulator/devices/networked/Messenger.h"
#include "simulator/devices/networked/NetworkThermostat.h"
#include "simulator/devices/networked/TcpLight.h"
#include "simulator/devices/networked/WifiSwitch.h"
#include "simulator/devices/x10/X10LampModule.h"
#include "simulator/devices/zigbee/ClimateSensors.h"
#include "simulator/devices/zigbee/ConfigurableDimmer.h"
#include "simulator/devices/zigbee/Coordinator.h"
#include "simulator/devices/zigbee/DoorLock.h"
#include "simulator/devices/zigbee/Keypad.h"
#include "simulator/devices/zigbee/SceneButton.h"
#include "simulator/devices/zigbee/Siren.h"

namespace sim {
namespace {

struct Entry
{
    QString model;
    // A plain function pointer, so the table holds ways to make devices and no devices. Each call
    // gives a new one, owned by the caller.
    std::unique_ptr<Device> (*make)();
    // Left out in rows whose model has no type of its own to be added by hand; the list is then
    // empty and matches nothing.
    QStringList addedAs;
};

// Kind must derive from Device and have a constructor without arguments. That constructor cannot
// rely on the node, which makeDevice fills in only afterwards.
template<typename Kind>
std::unique_ptr<Device> make()
{
    return std::make_unique<Kind>();
}

// Built on the first call and kept from then on. Every call returns the same list, which
// makeDevice relies on when it compares an iterator from one call with the end from another.
const QList<Entry> &catalogue()
{
    static const QList<Entry> entries{
        // The gateway's own radios and modem
        {"Vellune Coordinator", make<Coordinator>},
        {"Vellune Gateway", make<Coordinator>},
        {"Vellune Meridel", make<Coordinator>},
        {"Vellune SE Coordinator", make<Coordinator>},
        {"Vellune Router", make<Coordinator>},
        {"Vellune PLM", make<PowerLineModem>},

        // Insteon. A category above 255 has a kind within it in its low byte.
        {"Insteon Dimmer", make<InsteonDimmer>, {"Insteon 1"}},
        {"Insteon Dual Outlet", make<DualOutlet>, {"Insteon 513"}},
        {"Insteon Fan", make<FanController>, {"Insteon 257"}},
        {"Insteon IO Linc", make<IoLinc>, {"Insteon 7"}},
        {"Insteon Leak Sensor", make<InsteonLeakSensor>, {"Insteon 4098"}},
        {"Insteon Meter", make<InsteonMeter>, {"Insteon 9"}},
        {"Insteon Motion Sensor", make<BatterySensor>, {"Insteon 4097"}},
        {"Insteon Open/Close Sensor", make<BatterySensor>, {"Insteon 16"}},
        {"Insteon Switch", make<InsteonSwitch>, {"Insteon 2", "Insteon 65535"}},
        {"Insteon Thermostat", make<InsteonThermostat>, {"Insteon 5"}},

        // X10
        {"X10 Dimmer", make<X10LampModule>, {"X10 Dimmer"}},
        {"X10 Switch", make<X10Module>, {"X10"}},

        // ZigBee
        {"QK-Contact", make<ZoneSensor>},
        {"QK-Dimmer", make<Dimmer>},
        {"QK-Dimmer Plus", make<ConfigurableDimmer>},
        {"QK-Humidity", make<HumiditySensor>},
        {"QK-Keypad", make<Keypad>},
        {"QK-Leak", make<ZoneSensor>},
        {"QK-Lock", make<DoorLock>},
        {"QK-Motion", make<ZoneSensor>},
        {"QK-Panic", make<ZoneSensor>},
        {"QK-Repeater", make<ZigBeeDevice>},
        {"QK-Scene Switch", make<Switch>},
        {"QK-Siren", make<Siren>},
        {"QK-Smoke", make<ZoneSensor>},
        {"QK-Switch", make<Switch>},
        {"QK-Temperature", make<TemperatureSensor>},
        {"QK-Thermostat", make<Thermostat>},
        {"Vellune Scene", make<SceneButton>},

        // Inputs and outputs, irrigation
        {"Pluvix16", make<Pluvix>},
        {"Pluvix4", make<SmallPluvix>},
        {"QKFlora", make<Flora>, {"Insteon 4"}},
        {"QKIO", make<IoModule>},

        // Energy
        {"QK-EV Charger", make<EvCharger>},
        {"QK-Load Controller", make<LoadController>},
        {"QK-Load Switch", make<LoadController>},
        {"QK-Plug", make<MeteringPlug>},
        {"QK-Plug Pro", make<MeteringPlug>},
        {"QK-Utility Meter", make<UtilityMeter>},

        // Networked
        {"Hue Light", make<HueLight>, {"Philips Hue"}},
        {"IP Camera", make<CameraEntry>, {"IPCamera"}},
        {"IP Thermostat", make<NetworkThermostat>, {"IPThermostat"}},
        {"TCP Light", make<TcpLight>, {"TCP Lighting"}},
        {"Wi-Fi Switch", make<WifiSwitch>, {"WeMo Switch", "WeMo Light Switch"}},

        // The gateway's mail service
        {"Messenger", make<Messenger>},
        {"Vellune Mailer", make<Messenger>},
    };
    return entries;
}

} // namespace

std::unique_ptr<Device> makeDevice(const Node &node)
{
    // The whole name must match, including upper and lower case.
    const auto entry = std::ranges::find(catalogue(), node.model, &Entry::model);
    // An unknown model gives a plain ZigBeeDevice and never null, so callers need no check.
    // "QK-Repeater" gets the same class, but from a row of its own, which is why knownModels lists
    // it.
    std::unique_ptr<Device> device = entry == catalogue().end() ? make<ZigBeeDevice>() : entry->make();
    // The node keeps its model name even if that was not found in the table.
    device->node = node;
    return device;
}

QString modelAddedAs(const QString &type)
{
    for (const Entry &entry : catalogue()) {
        // Whole texts are compared, so "X10" does not find the row for "X10 Dimmer". "Insteon 513"
        // is 2 * 256 + 1, kind 1 of category 2, and gives the dual outlet, while "Insteon 2" gives
        // the plain switch. The first row that lists a type wins.
        if (entry.addedAs.contains(type))
            return entry.model;
    }
    // "Insteon 3", for example, is in no row and comes back unchanged; makeDevice then falls back
    // to a ZigBeeDevice for it.
    return type;
}

QStringList knownModels()
{
    QStringList models;
    for (const Entry &entry : catalogue())
        models.append(entry.model);
    return models;
}

} // namespace sim
