#include "ui/devices/templates/Tmpl_Calibration.h"

#include "platform/Numbers.h"
#include "ui/components/popups/MessagePopup.h"

using Processor = CalibrationValueProcessor;

std::array<Tmpl_Calibration::Setting, 3> Tmpl_Calibration::settings() const
{
    return {{{m_lowHigh, Processor::LOW_HIGH, 655.35},
             {m_highLow, Processor::HIGH_LOW, 655.35},
             {m_calibration, Processor::CALIBRATION, 255}}};
}

bool Tmpl_Calibration::save(FormField *field)
{
    const auto all = settings();
    const auto setting = std::ranges::find(all, field, &Setting::field);
    if (setting == all.end() || currentState() != CUSTOM_STATE)
        return false;

    const std::optional<double> number = wholeNumber(field->text());
    if (!number || *number < 0 || *number > setting->maximum) {
        MessagePopup::show("Invalid data", "The number you entered is invalid please enter a value from 0 to "
                                               + QString::number(setting->maximum));
        return false;
    }
    m_afterSaved = {};
    showSaving({field, Processor::asStored(setting->context, *number)});
    Component().updateValue({.value = *number, .context = setting->context});
    return true;
}

FormField *Tmpl_Calibration::editedField() const
{
    for (const Setting &setting : settings()) {
        if (setting.field->isEdited())
            return setting.field;
    }
    return nullptr;
}

bool Tmpl_Calibration::holdsChanges() const
{
    return !m_fromSave && editedField();
}

// One setting after another, as the device takes one write at a time.
void Tmpl_Calibration::saveChanges(std::function<void()> then)
{
    FormField *const field = editedField();
    if (!field) {
        then();
        return;
    }
    if (save(field))
        m_afterSaved = [this, then = std::move(then)] { saveChanges(then); };
}

void Tmpl_Calibration::discardChanges()
{
    for (const Setting &setting : settings())
        setting.field->reset();
}

void Tmpl_Calibration::updateState()
{
    const auto reported = held<Calibration>(Component().getProcessedValue());
    if (!reported || currentState() != CUSTOM_STATE)
        return;
    if (reported->voltage && reported->current)
        m_measurement = QString("%1 Volts at %2 Amps").arg(*reported->voltage).arg(*reported->current);
    showSetting(m_lowHigh, reported->low_high);
    showSetting(m_highLow, reported->high_low);
    showSetting(m_calibration, reported->calibration);
}

void Tmpl_Calibration::onAdded()
{
    if (currentState() == CUSTOM_STATE)
        m_readDelay.startOnce(READ_DELAY, [this] { Component().requestInitialState(); });
}

void Tmpl_Calibration::onRemoved()
{
    m_readDelay.stop();
    m_saveGuard.finish();
    m_fromSave.reset();
    m_afterSaved = {};
    m_unsettled = nullptr;
}

// Another value than the saved one may answer an earlier read, so only the guard ends a save with an error.
void Tmpl_Calibration::showSetting(FormField *field, std::optional<double> reported)
{
    if (!reported)
        return;
    const QString text = QString::number(*reported);
    const bool saving = m_fromSave && m_fromSave->field == field;
    if (saving && m_fromSave->expected == *reported) {
        field->reset(text);
        finishSaving("Saved", "Your configuration was successfully saved", true);
    } else if (m_unsettled == field) {
        m_unsettled = nullptr;
        field->reset(text);
    } else {
        if (saving)
            m_fromSave->contradicted = true;
        field->report(text);
    }
}

void Tmpl_Calibration::showSaving(const PendingSave &save)
{
    m_fromSave = save;
    m_unsettled = nullptr;
    // The popup goes with the screen, as the guard does.
    MessagePopup::showBusy("Saving", "Saving configuration", false, host());
    m_saveGuard.start(
        {"Node_ClusterCommand"}, [this] { onSilence(); },
        [this] {
            if (currentState() == CUSTOM_STATE)
                Component().requestInitialState();
        },
        SAVE_LIMIT);
    m_saveGuard.watchDevice(Component());
}

void Tmpl_Calibration::onSilence()
{
    if (m_fromSave->contradicted) {
        finishSaving("Error", "There was an error saving your configuration, please try again");
        return;
    }
    m_unsettled = m_fromSave->field;
    finishSaving(AwaitedAnswer::TITLE, m_saveGuard.silenceText());
}

void Tmpl_Calibration::finishSaving(const QString &title, const QString &message, bool saved)
{
    m_fromSave.reset();
    m_saveGuard.finish();
    MessagePopup::finishBusy(title, message);
    if (const std::function<void()> next = std::exchange(m_afterSaved, {}); next && saved)
        next();
}
