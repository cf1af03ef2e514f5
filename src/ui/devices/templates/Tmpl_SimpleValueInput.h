#pragma once

#include "ui/devices/templates/RuleValueControl.h"
#include "ui/models/FormField.h"

/// A typed number for a condition or an effect on a value with a wide range, such as a meter's energy. The
/// record follows every keystroke, so that an editor can save at any moment; the caption tells what it holds.
class Tmpl_SimpleValueInput : public RuleValueControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(FormField *input MEMBER m_input CONSTANT)
    Q_PROPERTY(QString unit MEMBER m_unit NOTIFY redrawn)
    Q_PROPERTY(bool refused READ isRefused NOTIFY redrawn)

public:
    Tmpl_SimpleValueInput();

    /// The text is empty, no number or out of range.
    bool isRefused() const { return m_typing && !typedNumber(); }

    /// The user has left the input, which goes back to showing the record's value.
    Q_INVOKABLE void finishTyping();

protected:
    void updateState() override;
    void onStateEntered() override { m_typing = false; }
    void onRemoved() override { m_typing = false; }
    void storeChoice() override;

private:
    std::optional<double> typedNumber() const;

    FormField *const m_input = new FormField(this);
    QVariant m_settled; ///< The record's value before the user began to type.
    QString m_unit;
    bool m_typing = false;
};
