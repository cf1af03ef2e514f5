/*
 * Gives the device registry a factory for each view class listed here, so that a device's view can
 * be looked up by name and built from its `DeviceViewData`. The includes are needed in full, as
 * `registerView` instantiates the constructor and reads the meta-object of its class.
 */
#include "ui/devices/Dev_DimmerView.h"
#include "ui/devices/Dev_EVCSView.h"
#include "ui/devices/Dev_IOLincView.h"
#include "ui/devices/Dev_KRTView.h"
#include "ui/devices/Dev_Pluvix16View.h"
#include "ui/devices/Dev_QKFloraView.h"
#include "ui/devices/Dev_QKIOConfiguration.h"
#include "ui/devices/Dev_QKIOView.h"
#include "ui/devices/Registration.h"
#include "ui/devices/coordinators/Dev_CoordinatorView.h"
#include "ui/devices/coordinators/Dev_PLMView.h"
#include "ui/devices/coordinators/Dev_RouterView.h"
#include "ui/devices/coordinators/Dev_SECoordinatorView.h"
#include "ui/devices/coordinators/Dev_VelluneMeridelView.h"
#include "ui/devices/network/Dev_IPCameraView.h"
#include "ui/devices/network/Dev_MessengerView.h"
#include "ui/devices/network/Dev_ThermostatView.h"

// The key is `staticMetaObject.className()`, so a class listed here needs its own `Q_OBJECT`;
// without one it would be entered under the name of its base.
void registerDeviceViews(DeviceDescriptorManager &registry)
{
    registerView<Dev_CoordinatorView>(registry);
    registerView<Dev_DimmerView>(registry);
    registerView<Dev_EVCSView>(registry);
    registerView<Dev_IOLincView>(registry);
    registerView<Dev_IPCameraView>(registry);
    registerView<Dev_KRTView>(registry);
    registerView<Dev_MessengerView>(registry);
    registerView<Dev_PLMView>(registry);
    registerView<Dev_Pluvix16View>(registry);
    registerView<Dev_QKFloraView>(registry);
    registerView<Dev_QKIOConfiguration>(registry);
    registerView<Dev_QKIOView>(registry);
    registerView<Dev_RouterView>(registry);
    registerView<Dev_SECoordinatorView>(registry);
    registerView<Dev_ThermostatView>(registry);
    registerView<Dev_VelluneMeridelView>(registry);
}
