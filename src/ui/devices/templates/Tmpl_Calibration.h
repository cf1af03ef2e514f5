#pragma once

#include "shared/processors/energy/CalibrationValueProcessor.h"
#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/models/FormField.h"
#include "ui/views/AwaitedAnswer.h"

/// A load controller's measurements, its two switching thresholds and its calibration byte. Each setting is
/// saved by itself, and counts as saved once the device reports it. A save that the device contradicts
/// has failed; one that meets silence has an unknown outcome, and the setting is read again.
class Tmpl_Calibration : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(QString measurement MEMBER m_measurement NOTIFY redrawn)
    Q_PROPERTY(FormField *lowHigh MEMBER m_lowHigh CONSTANT)
    Q_PROPERTY(FormField *highLow MEMBER m_highLow CONSTANT)
    Q_PROPERTY(FormField *calibration MEMBER m_calibration CONSTANT)

public:
    static constexpr Milliseconds READ_DELAY = 1s;
    static constexpr Milliseconds SAVE_LIMIT = 8s;

    /// False, after a message, when the typed value can't be saved.
    Q_INVOKABLE bool save(FormField *field);

    /// A setting whose save is on its way is the save's to settle.
    bool holdsChanges() const override;
    void saveChanges(std::function<void()> then) override;
    void discardChanges() override;

protected:
    void updateState() override;
    void onAdded() override;
    void onRemoved() override;

private:
    struct Setting
    {
        FormField *field;
        const char *context;
        double maximum;
    };
    struct PendingSave
    {
        FormField *field;
        double expected;
        bool contradicted = false; ///< The device has told another value since.
    };

    std::array<Setting, 3> settings() const;
    void showSetting(FormField *field, std::optional<double> reported);
    void showSaving(const PendingSave &save);
    FormField *editedField() const;
    void finishSaving(const QString &title, const QString &message, bool saved = false);
    void onSilence();

    QString m_measurement;
    FormField *const m_lowHigh = new FormField(this);
    FormField *const m_highLow = new FormField(this);
    FormField *const m_calibration = new FormField(this);
    std::optional<PendingSave> m_fromSave;
    AwaitedAnswer m_saveGuard;
    /// A field whose save went unanswered shows the next value that the device tells, edited or not.
    FormField *m_unsettled = nullptr;
    Timer m_readDelay;
    std::function<void()> m_afterSaved; ///< What follows the save that is on its way, once it is saved.
};
