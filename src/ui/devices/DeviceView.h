#pragma once

#include "shared/controllers/DeviceDescriptorManager.h"
#include "shared/extended/ExtendedDevice.h"
#include "ui/navigation/View.h"

/// A view of one device, which it keeps alive. Its skin's root is a `DevicePage`.
class DeviceView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(QString deviceName READ deviceName CONSTANT)
    Q_PROPERTY(QString devicePicture READ devicePicture CONSTANT)

public:
    DeviceView(const QString &title, DeviceViewData data);

    QString deviceName() const { return record().deviceName; }
    QString devicePicture() const;
    QString ownerName() const override { return deviceName(); }

    /// Opens the device editor.
    Q_INVOKABLE virtual void editDevice();

protected:
    const DeviceViewData &data() const { return m_data; }

    /// For a page of the device's own settings: it leaves at once unless `holdsChanges()`, and otherwise
    /// asks first whether to save "the `kind` configuration data". Yes calls `save`, which is to leave once
    /// the gateway has the settings.
    void departAsking(const QString &kind, std::function<void()> save);

    /// Null without a device, or when that is of another class.
    template<typename D = ExtendedDevice>
    D *device() const
    {
        return dynamic_cast<D *>(m_data.extendedDevice.get());
    }

private:
    /// As the gateway lists the device now: the editor may have renamed it since the view was pushed.
    Device record() const;

    DeviceViewData m_data;
};
