/*
 * Fills gaps in a device's name and picture from the model catalog, and falls back to a generic
 * name for an unknown model. Names and pictures already set are kept.
 */
#include "shared/controllers/gateway/DeviceNaming.h"

#include "platform/Numbers.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "shared/controllers/ModelCatalog.h"

namespace {

/// The last four digits of the usual 16-digit address.
QString shortId(const QString &ieeeAddress)
{
    // For 00124B0001A2B3C4 this leaves 01A2B3C4, of which the low 16 bits give B3C4. Text that is
    // no hex number gives 0000.
    const QString digits = ieeeAddress.size() > 6 ? ieeeAddress.mid(8) : ieeeAddress;
    const auto lowWord = quint16(leadingInteger(digits, 16).value_or(0));
    return QString::number(lowWord, 16).toUpper().rightJustified(4, '0');
}

QString unknownModelName(const Device &device)
{
    const QString &model = device.modelId.isEmpty() ? device.userDescriptor : device.modelId;
    return model.isEmpty() ? QString("Unknown Device") : QString("Device (" + model + ")");
}

} // namespace

void applyModelDefaults(Device &device, ModelCatalog *catalog)
{
    // Null differs from empty here: an empty id goes on and can still get a fallback name.
    if (device.modelId.isNull())
        return;
    device.modelId = device.modelId.trimmed();
    const auto model = catalog ? catalog->modelDefaults(device.modelId) : std::nullopt;

    if (device.deviceName.isEmpty()) {
        device.deviceName =
            model ? QString(model->device_manufacturer_name + " : " + shortId(device.deviceIEEEAddress))
                  : unknownModelName(device);
    }
    // The placeholder default.png counts as having no picture.
    if (model && (device.devicePicture.isEmpty() || device.devicePicture == "default.png"))
        device.devicePicture = model->device_image;
}
