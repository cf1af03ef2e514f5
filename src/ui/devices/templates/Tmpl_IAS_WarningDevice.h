#pragma once

#include "ui/devices/templates/SensorIndicator.h"
#include "ui/models/DurationField.h"

/// A siren: a picture while it sounds, and in an effect the length of the warning.
class Tmpl_IAS_WarningDevice : public SensorIndicator
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(DurationField *duration MEMBER m_duration CONSTANT)

public:
    /// What 16 bits can carry.
    static constexpr std::chrono::seconds LONGEST_WARNING{0xFFFF};

    Tmpl_IAS_WarningDevice();

protected:
    void updateState() override;

private:
    void updateData();

    DurationField *const m_duration = new DurationField(this, LONGEST_WARNING);
    QString m_innerVp = "Siren";
};
