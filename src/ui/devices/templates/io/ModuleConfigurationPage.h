#pragma once

#include "ui/devices/templates/ControlPage.h"
#include "ui/devices/templates/HouseCodeField.h"

/// The I/O module's own flags, each sent as it is switched, and its X10 house code.
class ModuleConfigurationPage : public ControlPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(HouseCodeField *house MEMBER m_house CONSTANT)

public:
    explicit ModuleConfigurationPage(Tmpl_ComponentTemplate &control);

    /// By the key that `QKIO_ConfigurationValueProcessor` gives it.
    Q_INVOKABLE DeviceField *flag(const QString &key) const { return m_flags.value(key); }

    void redraw() override;

protected:
    void entered() override;
    void giveUp() override;

private:
    QList<DeviceField *> fields() const { return m_flags.values() << m_house; }
    void sendFlag(const QString &key);
    void sendHouse(const QString &letter);

    QMap<QString, DeviceField *> m_flags;
    HouseCodeField *const m_house = new HouseCodeField(this);
};
