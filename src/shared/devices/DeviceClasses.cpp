/*
 * Maps class names to factory functions in one constant table, which serves both to create a
 * device and to list the known names.
 */
#include "shared/devices/DeviceClasses.h"

#include "shared/devices/Dev_Coordinator.h"
#include "shared/devices/Dev_IOLinc.h"
#include "shared/devices/Dev_IPCamera.h"
#include "shared/devices/Dev_Irrigation.h"
#include "shared/devices/Dev_KRT.h"
#include "shared/devices/Dev_Messenger.h"
#include "shared/devices/Dev_PLM.h"
#include "shared/devices/Dev_Pluvix16.h"
#include "shared/devices/Dev_QKFlora.h"
#include "shared/devices/Dev_QKIO.h"
#include "shared/devices/Dev_Router.h"
#include "shared/devices/Dev_SECoordinator.h"
#include "shared/devices/Dev_Thermostat.h"
#include "shared/devices/Dev_UtilityMeter.h"
#include "shared/devices/Dev_VelluneMeridel.h"

#include <algorithm>
#include <array>

namespace {

// Gives the constructors a common function type, since a constructor's address can't be taken.
// Returning the base pointer keeps the signature the same for each class.
template<typename Class>
std::shared_ptr<ExtendedDevice> make(const Device &device, const std::shared_ptr<const DeviceModel> &model)
{
    return std::make_shared<Class>(device, model);
}

struct DeviceClass
{
    QStringView name;
    decltype(&make<ExtendedDevice>) create;
};

// A new device class needs an entry here, or its models get a plain `ExtendedDevice`. The names
// are views of string literals, which live as long as the program.
constexpr std::array CLASSES{
    DeviceClass{u"Dev_Coordinator", make<Dev_Coordinator>},
    DeviceClass{u"Dev_IOLinc", make<Dev_IOLinc>},
    DeviceClass{u"Dev_IPCamera", make<Dev_IPCamera>},
    DeviceClass{u"Dev_Irrigation", make<Dev_Irrigation>},
    DeviceClass{u"Dev_KRT", make<Dev_KRT>},
    DeviceClass{u"Dev_Messenger", make<Dev_Messenger>},
    DeviceClass{u"Dev_PLM", make<Dev_PLM>},
    DeviceClass{u"Dev_Pluvix16", make<Dev_Pluvix16>},
    DeviceClass{u"Dev_QKFlora", make<Dev_QKFlora>},
    DeviceClass{u"Dev_QKIO", make<Dev_QKIO>},
    DeviceClass{u"Dev_Router", make<Dev_Router>},
    DeviceClass{u"Dev_SECoordinator", make<Dev_SECoordinator>},
    DeviceClass{u"Dev_Thermostat", make<Dev_Thermostat>},
    DeviceClass{u"Dev_UtilityMeter", make<Dev_UtilityMeter>},
    DeviceClass{u"Dev_VelluneMeridel", make<Dev_VelluneMeridel>},
};

} // namespace

std::shared_ptr<ExtendedDevice> DeviceClasses::create(const Device &device,
                                                      const std::shared_ptr<const DeviceModel> &model)
{
    // `model` must not be null, as it is read before any device is made. The match is exact,
    // including case: "Dev_PLM" makes a `Dev_PLM`, but "dev_plm" falls through to
    // `ExtendedDevice`.
    const auto found = std::ranges::find(CLASSES, QStringView(model->viewName), &DeviceClass::name);
    return found != CLASSES.end() ? found->create(device, model) : make<ExtendedDevice>(device, model);
}

QStringList DeviceClasses::names()
{
    // The names come in the table's order, and the fallback class is not among them.
    QStringList result;
    for (const DeviceClass &entry : CLASSES)
        result.append(entry.name.toString());
    return result;
}
