#pragma once

#include "ui/devices/templates/SliderControl.h"

/// A dimmer's slider, which in a row stands between a step-down and a step-up button.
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
    bool isChoosing() const override { return SliderControl::isChoosing() || m_pending == Pending::StepSend; }
    void dropPending() override;

private:
    enum class Pending { Nothing, StepSend, LongPress };

    void awaitMoreSteps();
    void jumpToEnd(Direction direction);

    QString m_reportedText;
    Pending m_pending = Pending::Nothing;
    Timer m_changeTimer;
};
