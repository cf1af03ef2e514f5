#pragma once

#include "shared/extended/ExtendedDevice.h"
#include "ui/devices/ControlHost.h"

#include <QtQml/qqmlregistration.h>

/// The part of an editor in which the user chooses a device, one of its states and, through the state's
/// control, a value. It follows the gateway's device list.
///
/// A stored record is never pointed elsewhere behind the user's back: its device stays chosen although it
/// isn't listed, and no state is chosen for it if none matches. An editor saves the record as it was
/// while `isUntouched`, and otherwise builds it from `state`.
class DeviceStatePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Editors own their pickers")
    Q_PROPERTY(QStringList deviceNames READ deviceNames NOTIFY devicesChanged)
    Q_PROPERTY(int deviceIndex READ deviceIndex NOTIFY changed)
    Q_PROPERTY(QStringList stateNames READ stateNames NOTIFY statesChanged)
    Q_PROPERTY(int stateIndex READ stateIndex NOTIFY changed)
    Q_PROPERTY(bool locked READ isLocked NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(Tmpl_ComponentTemplate *control READ control NOTIFY changed)

public:
    /// What differs between the kinds of record.
    struct Rules
    {
        /// A device is listed if it has a component for this screen.
        bool Inclusion::*screen = nullptr;
        /// The device's states, with the edited record's marked active.
        std::function<QList<DeviceState>(ExtendedDevice &)> states;
        /// Gives the chosen state's component the record to edit, and writes the state into that.
        std::function<void(const DeviceState &)> apply;
        /// In which a state's control is shown; without one, controls aren't.
        QString viewState;
        /// The list starts with "- None -".
        bool optional = false;
    };

    explicit DeviceStatePicker(Rules rules);
    ~DeviceStatePicker() override;

    /// Opens on the device of a stored record, and locks the list. A new record has no address and opens
    /// on the first entry. The rules are first called from here.
    void open(std::optional<quint32> storedAddress);

    /// These two are null while there is no choice, or the device isn't listed.
    ExtendedDevice *device() const { return m_chosen.device.get(); }
    const DeviceState *state() const { return m_stateIndex < 0 ? nullptr : &m_states[m_stateIndex]; }

    /// The record is a stored one with a device, and that device, its state and its value are as opened.
    bool isUntouched() const { return isOnStoredDevice() && !isChanged(); }
    /// The user has chosen another device, state or value than the picker opened on: a stored record's
    /// own, or for a new record the first that the picker chose by itself.
    bool isChanged() const;

    QStringList deviceNames() const;
    int deviceIndex() const;
    QStringList stateNames() const;
    int stateIndex() const { return m_stateIndex; }
    bool isLocked() const { return m_locked; }
    /// Why there is nothing to choose, or nothing is chosen.
    QString note() const;
    Tmpl_ComponentTemplate *control() const { return m_control; }

    Q_INVOKABLE void chooseDevice(int index);
    Q_INVOKABLE void chooseState(int index);
    Q_INVOKABLE void setLocked(bool locked);

signals:
    void devicesChanged();
    void statesChanged();
    void changed();

private:
    struct Entry
    {
        QString name;
        quint32 address = NO_DEVICE;
        std::shared_ptr<ExtendedDevice> device;
    };

    /// A state, with all that its control can have written.
    using Setting =
        std::tuple<int, std::optional<Condition>, std::optional<Effect>, std::optional<scnResponder>>;

    void fill(const QList<Device> &devices);
    void selectDevice(const Entry &entry);
    void selectState(int index);
    void releaseControl();
    bool isOnStoredDevice() const
    {
        return m_chosen.address != NO_DEVICE && m_chosen.address == m_storedAddress;
    }
    Setting setting() const;

    Rules m_rules;
    std::optional<quint32> m_storedAddress;
    quint32 m_openedAddress = NO_DEVICE;
    Setting m_openedSetting{-1, {}, {}, {}};
    QList<Entry> m_entries;
    Entry m_chosen;
    bool m_userChoseDevice = false;
    bool m_locked = false;
    QList<DeviceState> m_states;
    int m_stateIndex = -1;
    Tmpl_ComponentTemplate *m_control = nullptr;
};
