#pragma once

#include "ui/devices/templates/ControlPage.h"
#include "ui/devices/templates/DeviceField.h"
#include "ui/devices/templates/io/IOItem.h"

#include <QHash>

/// The name and the settings of one input or output of the I/O module.
class IOSettingsPage : public ControlPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(QString heading READ heading NOTIFY channelChanged)
    Q_PROPERTY(bool output READ isOutput NOTIFY channelChanged)
    Q_PROPERTY(bool analog READ isAnalog NOTIFY channelChanged)
    Q_PROPERTY(FormField *name MEMBER m_name CONSTANT)
    Q_PROPERTY(DeviceField *group MEMBER m_group CONSTANT)
    Q_PROPERTY(DeviceField *timer MEMBER m_timer CONSTANT)
    Q_PROPERTY(DeviceField *ignoreOnToOff MEMBER m_ignoreOnToOff CONSTANT)
    Q_PROPERTY(DeviceField *actuateOutput MEMBER m_actuateOutput CONSTANT)
    Q_PROPERTY(DeviceField *offToOnCmd1 MEMBER m_offToOnCmd1 CONSTANT)
    Q_PROPERTY(DeviceField *offToOnCmd2 MEMBER m_offToOnCmd2 CONSTANT)
    Q_PROPERTY(DeviceField *offToOnTrip MEMBER m_offToOnTrip CONSTANT)
    Q_PROPERTY(DeviceField *onToOffCmd1 MEMBER m_onToOffCmd1 CONSTANT)
    Q_PROPERTY(DeviceField *onToOffCmd2 MEMBER m_onToOffCmd2 CONSTANT)
    Q_PROPERTY(DeviceField *onToOffTrip MEMBER m_onToOffTrip CONSTANT)

public:
    /// Raised on the component, with true, for each setting that a save wrote, once the module reads back
    /// what was written. The module's memory tries again where the gateway fails a write, so only the
    /// wait's limit or the link's silence tells that it did not get through.
    static constexpr Event<bool> WRITTEN{"ioSettingWritten"};

    /// `channel` tells which one to show, whenever the page is entered.
    IOSettingsPage(Tmpl_ComponentTemplate &control, std::function<IOItem()> channel);

    QString heading() const { return m_channel.defaultName(); }
    bool isOutput() const { return m_channel.isOutput(); }
    bool isAnalog() const { return m_channel.isAnalog(); }

    /// A setting differs from the module's. The name doesn't count.
    bool changesMade() const;
    /// The user has changed the name, which the app keeps for the module.
    bool isRenamed() const { return m_name->isEdited(); }
    /// The number of settings that a save would write; none when a field is not valid or there is no link,
    /// and the user has been told.
    std::optional<int> checkChanges() const;
    /// Keeps the name and writes the edited settings, each of which answers with `WRITTEN`.
    void saveChanges();
    /// Reads the channel's settings again, keeping what has been edited.
    void reread();

    void redraw() override;

signals:
    void channelChanged();

protected:
    void entered() override;

private:
    struct Setting;

    /// Those of the channel on show.
    QList<Setting> settings() const;
    QList<Setting> editedSettings() const;
    void write(const Setting &setting);
    void confirm(const Setting &setting, const QVariant &value);

    std::function<IOItem()> m_selectedChannel;
    IOItem m_channel;
    QHash<DeviceField *, QVariant> m_unconfirmed; ///< The values written, until they are read back.

    FormField *const m_name = new FormField(this);
    DeviceField *const m_group = new DeviceField(this);
    DeviceField *const m_timer = new DeviceField(this);
    DeviceField *const m_ignoreOnToOff = new DeviceField(this);
    DeviceField *const m_actuateOutput = new DeviceField(this);
    DeviceField *const m_offToOnCmd1 = new DeviceField(this);
    DeviceField *const m_offToOnCmd2 = new DeviceField(this);
    DeviceField *const m_offToOnTrip = new DeviceField(this);
    DeviceField *const m_onToOffCmd1 = new DeviceField(this);
    DeviceField *const m_onToOffCmd2 = new DeviceField(this);
    DeviceField *const m_onToOffTrip = new DeviceField(this);
};
