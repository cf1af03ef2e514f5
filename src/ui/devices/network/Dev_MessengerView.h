#pragma once

#include "ui/devices/DeviceView.h"
#include "ui/models/FormField.h"
#include "ui/views/AwaitedAnswer.h"

struct ControllerInfo;

/// The account through which the gateway sends e-mail. Save leaves once the gateway has taken it.
class Dev_MessengerView : public DeviceView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(FormField *username MEMBER m_username CONSTANT)
    Q_PROPERTY(FormField *password MEMBER m_password CONSTANT)
    Q_PROPERTY(FormField *server MEMBER m_server CONSTANT)
    Q_PROPERTY(FormField *port MEMBER m_port CONSTANT)
    /// Until the account has been read, a save would wipe it.
    Q_PROPERTY(bool loaded MEMBER m_loaded NOTIFY loadedChanged)

public:
    explicit Dev_MessengerView(const DeviceViewData &data);

    Q_INVOKABLE void save();
    bool holdsChanges() const override;

signals:
    void loadedChanged();

protected:
    void opened() override;
    void depart() override;

private:
    QList<FormField *> fields() const { return {m_username, m_password, m_server, m_port}; }
    QStringList texts(QString (FormField::*read)() const) const;
    bool canSave() const;
    void load();
    void fill();
    void onInfoArrived(const ControllerInfo &info);

    FormField *const m_username = new FormField(this);
    FormField *const m_password = new FormField(this);
    FormField *const m_server = new FormField(this);
    FormField *const m_port = new FormField(this);
    bool m_loaded = false;
    QStringList m_unanswered; ///< The account of a save that got no answer, until it has been read again.
    AwaitedAnswer m_saving;
};
