#include "ui/devices/Dev_DimmerView.h"
#include "ui/devices/Dev_EVCSView.h"
#include "ui/devices/Dev_IOLincView.h"
#include "ui/devices/Dev_KRTView.h"
#include "ui/devices/Dev_Pluvix16View.h"
#include "ui/devices/Dev_QKFloraView.h"
#include "ui/devices/Dev_QKIOConfiguration.h"
#include "ui/devices/Dev_QKIOView.h"
#include "ui/devices/Registration.h"

void registerDeviceViews(DeviceDescriptorManager &registry)
{
    registerView<Dev_DimmerView>(registry);
    registerView<Dev_EVCSView>(registry);
    registerView<Dev_IOLincView>(registry);
    registerView<Dev_KRTView>(registry);
    registerView<Dev_Pluvix16View>(registry);
    registerView<Dev_QKFloraView>(registry);
    registerView<Dev_QKIOConfiguration>(registry);
    registerView<Dev_QKIOView>(registry);
}
