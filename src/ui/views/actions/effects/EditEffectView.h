#pragma once

#include "ui/components/OffsetPicker.h"
#include "ui/views/actions/WizardItemEditor.h"

/// Edits one effect of a wizard: which device does what, and after which delay.
class EditEffectView : public WizardItemEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(OffsetPicker *delay READ delay CONSTANT)
    Q_PROPERTY(QString delayText READ delayText NOTIFY delayChanged)

public:
    /// Without an effect it makes a new one.
    explicit EditEffectView(const Action &wizard, const std::optional<Effect> &effect = std::nullopt);

    OffsetPicker *delay() { return &m_delay; }
    QString delayText() const;

    bool isChanged() const override;
    void save() override;

signals:
    void delayChanged();

protected:
    void opened() override;

private:
    void applyState(const DeviceState &state) const;
    /// As it would be saved, but for its name.
    Effect editEffect() const;

    const Effect m_opened;
    OffsetPicker m_delay{OffsetPicker::Mode::HoursMinutesSecs};
};
