#pragma once

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"
#include "ui/models/FormField.h"
#include "ui/navigation/EditorView.h"
#include "ui/views/AwaitedAnswer.h"
#include "ui/views/ConfirmedDeletion.h"
#include "ui/views/areas/PictureChooser.h"
#include "ui/views/areas/devices/DeviceFirmware.h"
#include "ui/views/areas/devices/ManualDeviceForm.h"

/// Edits a device's name and picture and offers what else can be done with it. Opened with `AddManually`,
/// it is the form that adds a device by hand. An edit leaves on Save once the gateway has taken it, and
/// a removal, or a leave and rejoin, once the gateway has confirmed it.
class EditDeviceView : public EditorView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(PictureChooser *picture READ picture CONSTANT)
    Q_PROPERTY(ManualDeviceForm *manualForm READ manualForm CONSTANT)
    Q_PROPERTY(DeviceFirmware *firmware READ firmware CONSTANT)
    Q_PROPERTY(bool addManually READ isAddManually CONSTANT)
    Q_PROPERTY(QString networkAddress READ networkAddress CONSTANT)
    Q_PROPERTY(QString hardwareAddress READ hardwareAddress CONSTANT)
    Q_PROPERTY(bool hasGroups READ hasGroups CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY changed)
    Q_PROPERTY(QString identifyLabel MEMBER m_identifyLabel NOTIFY changed)
    Q_PROPERTY(bool canIdentify READ canIdentify CONSTANT)
    Q_PROPERTY(bool canRejoin READ canRejoin CONSTANT)
    Q_PROPERTY(bool canRemove READ isOrdinaryDevice CONSTANT)
    Q_PROPERTY(bool hasBindings READ hasBindings CONSTANT)
    Q_PROPERTY(bool hasSettings READ isCoordinator CONSTANT)
    Q_PROPERTY(bool hasTopology READ hasTopology CONSTANT)
    Q_PROPERTY(bool hasRegister READ hasRegister CONSTANT)

public:
    struct AddManually
    {
        std::optional<Area> area; ///< A networked device joins it.
    };

    /// Without an area, the device can't be removed.
    EditDeviceView(const Device &device, const std::optional<Area> &area);
    explicit EditDeviceView(const AddManually &addition);

    PictureChooser *picture() { return &m_picture; }
    ManualDeviceForm *manualForm() const { return m_manualForm.get(); }
    DeviceFirmware *firmware() { return &m_firmware; }
    bool isAddManually() const { return m_manualForm != nullptr; }

    QString networkAddress() const { return QString::number(m_device->deviceAddress); }
    QString hardwareAddress() const;
    bool hasGroups() const;
    QString groupName() const;

    bool canIdentify() const { return isOrdinaryDevice() && m_device->Flags().identify_enabled; }
    bool canRejoin() const { return isOrdinaryDevice() && m_device->Flags().leave_rejoin_enabled; }
    bool isOrdinaryDevice() const;
    bool isCoordinator() const;
    bool hasBindings() const;
    bool hasTopology() const;
    bool hasRegister() const;

    bool isChanged() const override;
    void save() override;
    QString recordKey() const override { return "device " + networkAddress(); }

    Q_INVOKABLE void nextGroup();
    Q_INVOKABLE void toggleIdentify();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void leaveAndRejoin();

    Q_INVOKABLE void openAreas();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openTopology();
    Q_INVOKABLE void openRegister();
    Q_INVOKABLE void openBindings();

signals:
    void changed();

protected:
    void opened() override;
    void uncovered() override;

private:
    QList<ComponentTemplate *> quickControls() const;
    void showRecord();
    void showIdentifyState();
    void removeConfirmed();
    void rejoinConfirmed();
    void add(const ManualDeviceForm::Addition &addition);

    std::shared_ptr<ExtendedDevice> m_device;
    AwaitedSave m_answer{*this};
    AwaitedCommand m_identifying{*this};
    ConfirmedDeletion m_removal{"Device", 2,
                                [] { CommunicationsController::Instance().getDevices(std::nullopt, true); }};
    std::optional<Area> m_area;
    FormField *const m_name = new FormField(this);
    PictureChooser m_picture{PictureChooser::Kind::Device};
    QString m_storedPicture; ///< The device's, when it was last shown.
    QString m_identifyLabel;
    DeviceFirmware m_firmware;
    std::unique_ptr<ManualDeviceForm> m_manualForm;
};
