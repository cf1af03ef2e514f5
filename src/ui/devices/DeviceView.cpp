/*
 * Gives device views a way out that asks about unsaved changes, and a device record that both the
 * picture and the edit page draw on.
 */
#include "ui/devices/DeviceView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/ConfigurationManager.h"
#include "ui/Quenlith.h"
#include "ui/navigation/SaveQuestion.h"
#include "ui/views/Destinations.h"

DeviceView::DeviceView(const QString &title, DeviceViewData data)
    : View(title)
    , m_data(std::move(data))
{}

void DeviceView::departAsking(const QString &kind, std::function<void()> save)
{
    if (!holdsChanges()) {
        close();
        return;
    }
    // Saving doesn't close the view by itself: the `save` that is passed in has to, as
    // `ComponentListView::saveChanges` does at its end.
    askToSave(
        "Configuration changed",
        QString("The %1 configuration data has changed, do you want to save it?").arg(kind), this,
        [save = std::move(save)] { save(); }, [this] { close(); }, [this] { stay(); });
}

Device DeviceView::record() const
{
    if (!device())
        return {};
    // The controller's entry for the address comes first; the view's own device stands in when
    // there is none.
    return CommunicationsController::Instance().getDevice(device()->deviceAddress).value_or(*device());
}

QString DeviceView::devicePicture() const
{
    return ConfigurationManager::Instance().getDeviceImage(record().devicePicture);
}

void DeviceView::editDevice()
{
    if (device())
        Quenlith::Instance().pushContentView(
            destinations::editDevice(record(), m_data.area.value_or(Area())));
}
