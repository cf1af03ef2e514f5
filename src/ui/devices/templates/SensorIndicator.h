#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// Shows a two-state sensor as a picture and a word. Sensors can't be read, so there is no picture until
/// one has reported.
class SensorIndicator : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(QString icon READ icon NOTIFY redrawn)
    Q_PROPERTY(QString pictureName READ pictureName NOTIFY redrawn)
    Q_PROPERTY(QString stateText READ stateText NOTIFY redrawn)
    Q_PROPERTY(bool tripped READ isTripped NOTIFY redrawn)
    Q_PROPERTY(bool alarm READ isAlarm CONSTANT)

public:
    struct Look
    {
        QString text;
        QString icon = {}; ///< Empty for no picture.
    };

    SensorIndicator(Look tripped, Look idle);

    QString stateText() const override { return look().text; }
    QString icon() const { return look().icon; }
    QString pictureName() const;
    bool isTripped() const { return m_value.value_or(false); }
    /// It has a picture only while it is tripped.
    bool isAlarm() const { return m_idle.icon.isEmpty(); }

protected:
    void updateState() override;

private:
    Look look() const;

    const Look m_tripped;
    const Look m_idle;
    std::optional<bool> m_value;
};
