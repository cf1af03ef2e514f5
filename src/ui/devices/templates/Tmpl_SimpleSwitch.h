#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"
#include "ui/components/OnOffToggleButton.h"

/// The on/off switch of a component, which asks for the PIN where its processor requires that. In the
/// condition and effect editors it is a button that steps through the choices.
class Tmpl_SimpleSwitch : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(bool on MEMBER m_on NOTIFY changed)
    Q_PROPERTY(QString iconFamily MEMBER m_iconFamily NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY changed)
    Q_PROPERTY(QString switchName READ switchName NOTIFY changed)
    Q_PROPERTY(OnOffToggleButton *button MEMBER m_button CONSTANT)

public:
    Tmpl_SimpleSwitch();

    QString stateText() const override;
    /// A lock's switch is on while it is unlocked, and its name says which it shows.
    QString switchName() const;

    Q_INVOKABLE void flip(bool on);

signals:
    void changed();

protected:
    void updateState() override;
    void onStateEntered() override;
    void onRemoved() override { m_lastVal.reset(); }

private:
    void showEdited();
    void storeChoice();

    OnOffToggleButton *const m_button = new OnOffToggleButton(this);
    bool m_on = false; ///< What the switch shows: the device's state, until it tells another.
    std::optional<bool> m_reported;
    std::optional<ControlValue> m_lastVal; ///< The flip that waits for the PIN.
    QString m_iconFamily = "default";
    QString m_caption;
};
