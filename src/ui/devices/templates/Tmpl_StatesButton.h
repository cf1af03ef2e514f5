#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/components/StatesButton.h"

/// A value that takes one of a few named states, such as a thermostat's mode. Each tap moves on to the next.
class Tmpl_StatesButton : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(StatesButton *button MEMBER m_button CONSTANT)

public:
    Tmpl_StatesButton();

    QString title() const { return Component().DefaultValueProcessorName(); }
    QString stateText() const override { return m_stateText; }

protected:
    void updateState() override;
    void onStateEntered() override;
    void onClusterTimeout() override;

private:
    void send();

    StatesButton *const m_button = new StatesButton(this);
    QString m_reported; ///< The display name of the listed state that the device told last.
    QString m_stateText;
};
