#pragma once

#include "ui/devices/templates/PendingChoice.h"
#include "ui/devices/templates/SliderControl.h"

/// A dimmer's slider, which in a row stands between a step-down and a step-up button. A run of taps on
/// those is sent once it ends, and every tap counts, also while a change is on its way, and also when the
/// row leaves the screen or an editor takes the control before the run goes out.
class Tmpl_DimmerSlider : public SliderControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")

public:
    enum Direction { DOWN = -1, UP = 1 };
    Q_ENUM(Direction)

    /// How long a step button is held for off or on, and how long a run of taps waits for the next.
    static constexpr Milliseconds CHANGE_DELAY = 1500ms;

    QString formatDataTip() const override;
    QString stateText() const override;

    // The step buttons. A tap follows its release.
    Q_INVOKABLE void pressStep(Tmpl_DimmerSlider::Direction direction);
    Q_INVOKABLE void releaseStep();
    Q_INVOKABLE void tapStep(Tmpl_DimmerSlider::Direction direction);

protected:
    void updateState() override;
    bool isChoosing() const override;
    bool takesInputWhileSending() const override { return true; }
    void letGo() override;
    void dropPending() override;

private:
    void jumpToEnd(Direction direction);

    QString m_reportedText;
    int m_stepped = 0; ///< Where the user's taps have put the thumb, while the steps hold.
    PendingChoice m_steps{*this, CHANGE_DELAY, [this] { return sendPosition(m_stepped); }};
    Timer m_longPress;
    bool m_jumped = false; ///< The step button held last was held for a jump, whether it jumped or not.
};
