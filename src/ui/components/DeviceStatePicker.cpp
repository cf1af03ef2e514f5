/*
 * Lets an editor choose a device and one of its states, and tells whether the choice differs from
 * what was opened. open notes the stored address and subscribes to the device list; each list goes
 * through fill, which rebuilds the entries and passes one to selectDevice while no device is
 * loaded. That loads the states and hands one to selectState, which applies it to the record and
 * puts its control on stage. The rules supply what depends on the kind of record.
 */
#include "ui/components/DeviceStatePicker.h"

#include "shared/controllers/CommunicationsController.h"
#include "shared/controllers/DeviceDescriptorManager.h"

DeviceStatePicker::DeviceStatePicker(Rules rules)
    : m_rules(std::move(rules))
{}

DeviceStatePicker::~DeviceStatePicker()
{
    releaseControl();
}

void DeviceStatePicker::open(std::optional<quint32> storedAddress)
{
    // UNSET becomes NO_DEVICE: a stored record without a device, which differs from no value at
    // all, a new record.
    m_storedAddress = storedAddress == UNSET ? NO_DEVICE : storedAddress;
    m_chosen = {.address = m_storedAddress.value_or(NO_DEVICE)};
    m_openedAddress = m_chosen.address;
    m_locked = isOnStoredDevice();

    auto &communications = CommunicationsController::Instance();
    communications.subscribe(VelluneCommunicationEvent::ON_GET_DEVICES_SUCCEEDED, this,
                             &DeviceStatePicker::fill);
    // While there is no list yet, an empty one still gives a stored device its entry.
    fill(communications.getDevices().value_or(QList<Device>()));
}

bool DeviceStatePicker::isChanged() const
{
    return m_chosen.address != m_openedAddress || setting() != m_openedSetting;
}

QStringList DeviceStatePicker::deviceNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.name);
    return names;
}

int DeviceStatePicker::deviceIndex() const
{
    const auto found = std::ranges::find(m_entries, m_chosen.address, &Entry::address);
    return found == m_entries.end() ? -1 : int(found - m_entries.begin());
}

QStringList DeviceStatePicker::stateNames() const
{
    QStringList names;
    for (const DeviceState &state : m_states)
        names.append(state.name.simplified());
    return names;
}

QString DeviceStatePicker::note() const
{
    // Tested in this order so that a stored device's own notes win over the general ones.
    if (isOnStoredDevice() && !device())
        return "This device is not available. Its setting is kept unless you choose another device.";
    if (isOnStoredDevice() && !state())
        return "The stored setting can't be shown here. It is kept unless you choose another.";
    if (device() && m_states.isEmpty())
        return "This device has nothing to choose from.";
    if (std::ranges::none_of(m_entries, [](const Entry &entry) { return entry.device != nullptr; }))
        return "No suitable device is available.";
    return {};
}

void DeviceStatePicker::chooseDevice(int index)
{
    if (index < 0 || index >= m_entries.size() || index == deviceIndex())
        return;
    m_userChoseDevice = true;
    selectDevice(m_entries[index]);
}

void DeviceStatePicker::chooseState(int index)
{
    if (index >= 0 && index < m_states.size() && index != m_stateIndex)
        selectState(index);
}

void DeviceStatePicker::setLocked(bool locked)
{
    m_locked = locked;
    emit changed();
}

void DeviceStatePicker::fill(const QList<Device> &devices)
{
    m_entries.clear();
    if (m_rules.optional)
        m_entries.append({"- None -"});
    for (const Device &listed : devices) {
        auto extended = DeviceDescriptorManager::Instance().extendDevice(listed);
        if (!extended->componentsIn(m_rules.screen).isEmpty())
            m_entries.append({listed.deviceName, listed.deviceAddress, std::move(extended)});
    }
    // The chosen device keeps an entry even if it has no component for the screen or the list
    // lacks it. With address 7 and unlisted it reads "Unknown device (7)", unless it was loaded
    // before and so has a name.
    if (m_chosen.address != NO_DEVICE && deviceIndex() < 0) {
        const auto listed = std::ranges::find(devices, m_chosen.address, &Device::deviceAddress);
        if (listed != devices.end())
            m_chosen.name = listed->deviceName;
        else if (!device())
            m_chosen.name = QString("Unknown device (%1)").arg(m_chosen.address);
        m_entries.insert(m_rules.optional ? 1 : 0, m_chosen);
    }
    emit devicesChanged();

    // A device that is being edited stays as it is, whatever the new list says.
    const int index = m_storedAddress || m_userChoseDevice ? deviceIndex() : 0;
    // A device that was missing is tried again with each new list, so its states load once it is
    // there.
    if (!device() && index >= 0 && index < m_entries.size())
        selectDevice(m_entries[index]);
    else
        emit changed();
}

void DeviceStatePicker::selectDevice(const Entry &entry)
{
    releaseControl();
    // Cleared before m_states is replaced, since state() would index the new list with the old
    // position.
    m_stateIndex = -1;
    // The screen shows the old device's control until it is told otherwise.
    const Entry previous = std::exchange(m_chosen, entry);
    m_states = device() ? m_rules.states(*device()) : QList<DeviceState>();
    emit statesChanged();

    // The active state wins. Without one, a stored device gets -1, no choice, and another device
    // its first state.
    const auto active = std::ranges::find(m_states, true, &DeviceState::active);
    if (active != m_states.end())
        selectState(int(active - m_states.begin()));
    else
        selectState(isOnStoredDevice() || m_states.isEmpty() ? -1 : 0);
    // Renews what isChanged compares with, also when the user comes back to the stored device.
    if (isOnStoredDevice() || (!m_storedAddress && !m_userChoseDevice)) {
        m_openedAddress = m_chosen.address;
        m_openedSetting = setting();
    }
}

void DeviceStatePicker::selectState(int index)
{
    releaseControl();
    m_stateIndex = index;
    if (const DeviceState *chosen = state()) {
        // Comes before the control is shown, so that the control finds the record in its
        // component.
        if (m_rules.apply)
            m_rules.apply(*chosen);
        if (chosen->display_component && !m_rules.viewState.isEmpty()) {
            m_control = &chosen->component->ChildGraphicComponent();
            m_control->setCurrentState(m_rules.viewState);
            m_control->addToStage(this);
        }
    }
    emit changed();
}

void DeviceStatePicker::releaseControl()
{
    // The member is cleared first, so a second release does nothing.
    if (Tmpl_ComponentTemplate *control = std::exchange(m_control, nullptr))
        control->removeFromStage(this);
}

DeviceStatePicker::Setting DeviceStatePicker::setting() const
{
    // Read from the component at each call, so a value changed in the control counts without a
    // report to the picker.
    if (!state() || !state()->display_component)
        return {m_stateIndex, {}, {}, {}};
    const ComponentTemplate &component = *state()->component;
    return {m_stateIndex, component.InnerCondition(), component.InnerEffect(),
            component.InnerSceneResponder()};
}
