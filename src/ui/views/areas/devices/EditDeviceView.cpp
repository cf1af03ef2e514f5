#include "ui/views/areas/devices/EditDeviceView.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/gateway/ReplyRelay.h"
#include "shared/devices/Dev_SECoordinator.h"
#include "shared/devices/Dev_UtilityMeter.h"
#include "ui/Quenlith.h"
#include "ui/devices/Registration.h"
#include "ui/views/Destinations.h"
#include "ui/views/SaveChecks.h"
#include "ui/views/areas/AreaDeviceRelationView.h"
#include "ui/views/areas/devices/register/RegisterDevicesListView.h"
#include "ui/views/settings/TopologyView.h"

namespace {

constexpr Milliseconds DEVICE_VIEW_CLOSE_DELAY = 300ms;

template<typename DeviceClass>
bool is(const ExtendedDevice &device)
{
    return dynamic_cast<const DeviceClass *>(&device) != nullptr;
}

void closeRemovedDeviceView()
{
    const View *top = Quenlith::Instance().contentActiveView();
    if (top && !top->inherits("AreaDevicesView"))
        Quenlith::Instance().popContentView();
}

} // namespace

EditDeviceView::EditDeviceView(const Device &device, const std::optional<Area> &area)
    : EditorView({}, "The device has changed, do you want to save the changes?")
    , m_device(DeviceDescriptorManager::Instance().extendDevice(device))
    , m_area(area)
    , m_firmware(m_device, *this)
{
    setKeptWhenCovered(true);
    m_removal.holdInputOf(*this);
    showRecord();
    connect(&m_picture, &PictureChooser::ownPictureWanted, this, [this](MediaEditView::Request request) {
        Quenlith::Instance().pushContentView<MediaEditView>(request, m_device);
    });
}

EditDeviceView::EditDeviceView(const AddManually &addition)
    : EditDeviceView(Device{.devicePicture = "default.png", .deviceName = "New Device"}, addition.area)
{
    setTitle("Add device manually");
    m_manualForm = std::make_unique<ManualDeviceForm>();
    m_picture.setOffersOwnPictures(false);
}

QString EditDeviceView::hardwareAddress() const
{
    return m_device->modelId == "zbpScene" ? QString() : m_device->IDAddress().value_or(QString());
}

bool EditDeviceView::hasGroups() const
{
    return std::ranges::any_of(quickControls(),
                               [](const ComponentTemplate *control) { return control->Group() > 1; });
}

QString EditDeviceView::groupName() const
{
    QStringList names;
    for (const ComponentTemplate *control : quickControls()) {
        if (control->Group() == m_device->CurrentGroup())
            names.append(control->displayName());
    }
    return names.join(", ");
}

bool EditDeviceView::isOrdinaryDevice() const
{
    return !isAddManually() && !isCoordinator() && !is<Dev_UtilityMeter>(*m_device);
}

bool EditDeviceView::isCoordinator() const
{
    return is<Dev_Coordinator>(*m_device);
}

bool EditDeviceView::hasBindings() const
{
    return isOrdinaryDevice() && m_device->Bindings() && !m_device->Bindings()->items.isEmpty();
}

bool EditDeviceView::hasTopology() const
{
    return isCoordinator() && CommunicationsController::Instance().IsFeaturePresent("get_network_topology");
}

bool EditDeviceView::hasRegister() const
{
    return is<Dev_SECoordinator>(*m_device);
}

bool EditDeviceView::isChanged() const
{
    return m_name->isEdited() || m_picture.name() != m_storedPicture
           || (m_manualForm && m_manualForm->isChanged());
}

void EditDeviceView::save()
{
    if (m_manualForm) {
        if (!m_answer.isActive())
            m_manualForm->submit(m_name->text(), m_picture.name(), m_area,
                                 [this](const ManualDeviceForm::Addition &addition) { add(addition); });
        return;
    }
    if (isChanged()) {
        if (m_answer.isActive() || !SaveChecks::isName(m_name->text(), "device")
            || !SaveChecks::isConnected())
            return;
        Device sent = m_device->record();
        sent.deviceName = SaveChecks::storedName(m_name->text());
        sent.devicePicture = m_picture.name();
        const auto holdsSent = [sent](const QList<Device> &devices) {
            return std::ranges::any_of(devices, [&](const Device &device) {
                return device.deviceAddress == sent.deviceAddress && device.deviceName == sent.deviceName
                       && device.devicePicture == sent.devicePicture;
            });
        };
        // What the user changed after a silence stays, as a change; what was typed for the save is saved.
        const auto accepted = [this, sent, typed = m_name->text()](const QList<Device> &) {
            m_device->deviceName = sent.deviceName;
            m_device->devicePicture = sent.devicePicture;
            setTitle(sent.deviceName);
            m_name->report(typed);
            m_storedPicture = sent.devicePicture;
            if (!isChanged())
                close();
        };
        const auto reread = [address = sent.deviceAddress] {
            CommunicationsController::Instance().requestItem(Device{.deviceAddress = address});
        };
        m_answer.start({"Node_SetNodeInfo"}, VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, holdsSent,
                       "The device could not be saved, please try again.", accepted, reread);
        CommunicationsController::Instance().saveOrUpdate(sent);
        return;
    }
    close();
}

// The form stays, with what was typed, until the gateway has taken the addition.
void EditDeviceView::add(const ManualDeviceForm::Addition &addition)
{
    if (m_answer.isActive() || !SaveChecks::isConnected())
        return;
    const QString refusal = "The device could not be added, please try again.";
    m_answer.start(
        {addition.method}, refusal, [this] { close(); },
        [] { CommunicationsController::Instance().getDevices(std::nullopt, true); });
    if (!addition.send())
        m_answer.refuse();
}

void EditDeviceView::nextGroup()
{
    if (m_device->hasGroupChangeConditions() && !m_device->nextGroupAvailable()) {
        MessagePopup::show("Control group", m_device->getNextGroupUnavailableMessage());
        return;
    }
    m_device->setCurrentGroup(m_device->CurrentGroup() % m_device->NumGroups() + 1);
    emit changed();
}

// The countdown follows what the gateway passed on: a command that it refused or left unanswered changes
// nothing.
void EditDeviceView::toggleIdentify()
{
    if (m_identifying.isActive())
        return;
    const bool stopping = m_device->identifyTimerInitiated;
    const auto accepted = [this, stopping] {
        if (stopping)
            m_device->stopIdentifyTimer();
        else
            m_device->startIdentifyTimer();
        showIdentifyState();
    };
    const QString what = stopping ? "stop identifying" : "identify itself";
    if (!m_identifying.start({"Node_ClusterCommand"}, QString("Telling the device to %1...").arg(what),
                             QString("The device could not be told to %1, please try again.").arg(what), {},
                             accepted))
        return;
    m_identifying.watchFramesOf(*m_device);
    auto &communications = CommunicationsController::Instance();
    if (stopping)
        communications.stopIdentifyDevice(m_device->deviceAddress);
    else
        communications.identifyDevice(m_device->deviceAddress);
}

void EditDeviceView::remove()
{
    if (m_area) {
        MessagePopup::confirm("Remove device", "Are you sure you want to remove this device?", this,
                              [this] { removeConfirmed(); });
    }
}

void EditDeviceView::leaveAndRejoin()
{
    MessagePopup::confirm("Remove device", "Are you sure you want to remove and rejoin this device?", this,
                          [this] { rejoinConfirmed(); });
}

// The device comes back, so no device list can tell that it left: the gateway's answer does.
void EditDeviceView::rejoinConfirmed()
{
    if (m_answer.isActive() || !SaveChecks::isConnected())
        return;
    auto &communications = CommunicationsController::Instance();
    const auto reread = [] { CommunicationsController::Instance().getDevices(std::nullopt, true); };
    m_answer.start(
        {"Node_LeaveNetwork"}, ReplyRelay::LEAVE_NETWORK_ANSWERED, 1,
        "The device could not leave and rejoin the network, please try again.", [this] { close(); }, reread,
        "Rejoining...");
    communications.remove(m_device->record(), m_area, false);
    communications.leaveNetworkAndRejoin(m_device->record());
}

void EditDeviceView::openAreas()
{
    Quenlith::Instance().pushContentView<AreaDeviceRelationView>(m_device->record());
}

void EditDeviceView::openSettings()
{
    const auto definition = DeviceDescriptorManager::Instance().getViewDefinition(*m_device);
    Quenlith::Instance().pushContentView(deviceViewOf(definition, {m_device, m_area}));
}

void EditDeviceView::openTopology()
{
    if (hasTopology())
        Quenlith::Instance().pushContentView<TopologyView>(m_device->deviceAddress);
}

void EditDeviceView::openRegister()
{
    Quenlith::Instance().pushContentView<RegisterDevicesListView>(m_device->deviceAddress);
}

void EditDeviceView::openBindings()
{
    Quenlith::Instance().pushContentView(destinations::bindings(m_device));
}

void EditDeviceView::opened()
{
    if (!isAddManually())
        m_firmware.load();
}

// The picture view, or another editor further up, may have saved the device meanwhile.
void EditDeviceView::uncovered()
{
    if (!isAddManually())
        showRecord();
}

/// The components that a group is made of: read-outs and value inputs don't count.
QList<ComponentTemplate *> EditDeviceView::quickControls() const
{
    QList<ComponentTemplate *> controls = m_device->componentsIn(&Inclusion::device);
    controls.removeIf([](const ComponentTemplate *control) {
        return control->Type() == "Tmpl_SimpleValue" || control->Type() == "Tmpl_SimpleValueInput";
    });
    return controls;
}

void EditDeviceView::showRecord()
{
    setTitle(m_device->deviceName);
    m_name->report(m_device->deviceName);
    if (std::exchange(m_storedPicture, m_device->devicePicture) != m_device->devicePicture)
        m_picture.setName(m_storedPicture);
    showIdentifyState();
}

void EditDeviceView::showIdentifyState()
{
    m_identifyLabel = m_device->identifyTimerInitiated ? "Stop Identify" : "Identify";
    emit changed();
}

// The editor stays until a device list shows the device gone.
void EditDeviceView::removeConfirmed()
{
    if (!SaveChecks::isConnected())
        return;
    const auto hasDevice = [address = m_device->deviceAddress](const QList<Device> &devices) {
        return std::ranges::count(devices, address, &Device::deviceAddress) > 0;
    };
    const bool hasOwnView = !m_device->CustomViewName().isEmpty()
                            || !m_device->ConfigurationViewName().value_or(QString()).isEmpty();
    // The editor takes no input until the outcome, but after a silence it does: what was typed then stays,
    // for the user to leave, though the device has gone.
    const auto shown = [this] { return std::pair(m_name->text(), m_picture.name()); };
    m_removal.start(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, hasDevice,
                    [this, hasOwnView, shown, sent = shown()] {
                        if (shown() != sent)
                            return;
                        close();
                        if (hasOwnView)
                            callLater(DEVICE_VIEW_CLOSE_DELAY, &Quenlith::Instance(), closeRemovedDeviceView);
                    });
    CommunicationsController::Instance().remove(m_device->record(), m_area);
    CommunicationsController::Instance().getDevices(std::nullopt, true);
}
