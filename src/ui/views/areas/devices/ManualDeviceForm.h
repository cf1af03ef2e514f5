#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "qkFramework/BusinessObjects/Device.h"
#include "ui/models/FormField.h"

#include <functional>

/// What the device editor asks about a device that doesn't join the network by itself.
class ManualDeviceForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The device editor owns it")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool networked READ isNetworked NOTIFY stateChanged)
    Q_PROPERTY(bool nameRequired READ isNameRequired NOTIFY stateChanged)
    Q_PROPERTY(QString fieldPrefix READ fieldPrefix NOTIFY stateChanged)
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    Q_PROPERTY(FormField *kind MEMBER m_kind CONSTANT)

    Q_PROPERTY(FormField *insteonId MEMBER m_insteonId CONSTANT)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(FormField *category MEMBER m_category CONSTANT)

    Q_PROPERTY(QStringList houseCodes READ houseCodes CONSTANT)
    Q_PROPERTY(FormField *houseCode MEMBER m_houseCode CONSTANT)
    Q_PROPERTY(QStringList unitCodes READ unitCodes CONSTANT)
    Q_PROPERTY(FormField *unitCode MEMBER m_unitCode CONSTANT)
    Q_PROPERTY(bool hasX10Types MEMBER m_hasX10Types CONSTANT)
    Q_PROPERTY(QStringList x10Types READ x10Types CONSTANT)
    Q_PROPERTY(FormField *x10Type MEMBER m_x10Type CONSTANT)

    Q_PROPERTY(FormField *host MEMBER m_host CONSTANT)
    Q_PROPERTY(FormField *port MEMBER m_port CONSTANT)
    Q_PROPERTY(QStringList thermostatTypes READ thermostatTypes CONSTANT)
    Q_PROPERTY(FormField *thermostatType MEMBER m_thermostatType CONSTANT)
    Q_PROPERTY(QStringList wemoTypes READ wemoTypes CONSTANT)
    Q_PROPERTY(FormField *wemoType MEMBER m_wemoType CONSTANT)

    Q_PROPERTY(FormField *picturePath MEMBER m_picturePath CONSTANT)
    Q_PROPERTY(FormField *controlPath MEMBER m_controlPath CONSTANT)
    Q_PROPERTY(FormField *username MEMBER m_username CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *upsideDown MEMBER m_upsideDown CONSTANT)

public:
    enum State {
        INSTEON_STATE,
        X10_STATE,
        IPCAMERA_STATE,
        IPTHERMOSTAT_STATE,
        WEMO_STATE,
        HUE_STATE,
        TCPLIGHT_STATE
    };
    Q_ENUM(State)

    /// The choices are those that the connected gateway supports.
    ManualDeviceForm();

    State state() const { return m_kinds.value(m_kind->index()).data; }
    bool isNetworked() const { return state() != INSTEON_STATE && state() != X10_STATE; }
    bool isNameRequired() const { return state() != IPCAMERA_STATE; }
    /// The user has chosen a kind, or written or chosen anything else in the form: what the form offers
    /// by itself is no change.
    bool isChanged() const;
    /// The address fields of each networked kind have names of their own.
    QString fieldPrefix() const;

    QStringList kinds() const;
    QStringList categories() const;
    QStringList houseCodes() const;
    QStringList unitCodes() const;
    QStringList x10Types() const { return {"X10 Switch", "X10 Dimmer"}; }
    // Model names of the model reference.
    QStringList thermostatTypes() const { return {"IP Thermostat"}; }
    QStringList wemoTypes() const { return {"Wi-Fi Switch"}; }

    /// The addition that the form makes: `send` sends the request of `method`, and is false if nothing went.
    struct Addition
    {
        QString method;
        std::function<bool()> send;
    };

    /// Hands the addition to `add`, which sends it; or tells the user what is wrong with the form. A module
    /// whose address another one has already is handed over only once the user has confirmed it.
    void submit(const QString &name, const QString &picture, const std::optional<Area> &area,
                const std::function<void(const Addition &)> &add);

signals:
    void stateChanged();

private:
    template<typename Data>
    struct Choice
    {
        Data data{};
        QString label;
    };

    /// The power-line module of the form, with what the device editor shows as its address; none when the
    /// form is wrong, which the user has been told.
    struct Module
    {
        QString id;
        QString printedAddress;
        quint32 category = 0;
        ModuleKind kind = ModuleKind::Insteon;
    };
    std::optional<Module> insteonModule(const QString &name) const;
    std::optional<Module> x10Module(const QString &name) const;
    void addModule(const Module &module, const QString &name, const QString &picture,
                   const std::function<void(const Addition &)> &add);
    bool checkNetworkedDevice(const QString &name) const;
    QString networkedType() const;
    DeviceParams parameters() const;

    QList<Choice<State>> m_kinds;
    QList<Choice<quint32>> m_categories;
    bool m_hasX10Types = false;
    bool m_kindChosen = false;

    FormField *const m_kind = new FormField(this, 0);
    FormField *const m_insteonId = new FormField(this);
    FormField *const m_category = new FormField(this, 0);
    FormField *const m_houseCode = new FormField(this, 0);
    FormField *const m_unitCode = new FormField(this, 0);
    FormField *const m_x10Type = new FormField(this, 0);
    FormField *const m_host = new FormField(this);
    FormField *const m_port = new FormField(this);
    FormField *const m_thermostatType = new FormField(this, 0);
    FormField *const m_wemoType = new FormField(this, 0);
    FormField *const m_picturePath = new FormField(this);
    FormField *const m_controlPath = new FormField(this);
    FormField *const m_username = new FormField(this);
    FormField *const m_password = new FormField(this);
    FormField *const m_upsideDown = new FormField(this, false);
};
