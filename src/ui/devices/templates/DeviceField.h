#pragma once

#include "ui/models/FormField.h"

/// A field for a setting that a device keeps. It takes input only once the device has told its value, and
/// not while a change is on its way, so that nothing is sent that was neither read nor entered.
class DeviceField : public FormField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their fields")
    Q_PROPERTY(bool available READ isAvailable NOTIFY availableChanged)

public:
    using FormField::FormField;

    bool isAvailable() const { return m_reported.isValid() && !m_sending; }

    /// Forgets the value.
    void clear();
    /// The device's value. It replaces an edit that was sent, but not one in the making.
    void take(const QVariant &value);
    /// The edit has been sent.
    void awaitAnswer();
    /// No answer came: back to what the device told last.
    void giveUp();

signals:
    void availableChanged();

private:
    QVariant m_reported;
    bool m_sending = false;
};
