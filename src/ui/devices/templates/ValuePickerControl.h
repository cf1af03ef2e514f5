#pragma once

#include "ui/devices/templates/RuleValueControl.h"

/// Sets the value of a condition or an effect from its processor's list, and for a temperature the app's
/// unit.
class ValuePickerControl : public RuleValueControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(QStringList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(int choice MEMBER m_choice NOTIFY redrawn)
    Q_PROPERTY(bool unitShown MEMBER m_unitShown NOTIFY redrawn)
    Q_PROPERTY(bool fahrenheit MEMBER m_fahrenheit NOTIFY redrawn)

public:
    using RuleValueControl::RuleValueControl;

    QStringList choices() const;

    Q_INVOKABLE void choose(int index);
    /// The chosen number stays, and is read in the new unit.
    Q_INVOKABLE void setFahrenheit(bool fahrenheit);

signals:
    void choicesChanged();

protected:
    void storeChoice() override;

    /// Shows that state of the edited record, or the first choice without one.
    void showChoice(const std::optional<RecordState> &state, bool withUnit);

private:
    ValueRange m_values;
    int m_choice = 0;
    bool m_unitShown = false;
    bool m_fahrenheit = true;
};
