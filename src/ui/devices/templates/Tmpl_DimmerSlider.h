#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

#include <QtQml/qqmlregistration.h>

/// A slider over the default processor's values, between a step-down and a step-up button. In the
/// editors it sets the level of a condition, an effect or a scene member.
///
/// A position is the index of a value. Only a range without entries has its values for positions.
class Tmpl_DimmerSlider : public Tmpl_ComponentTemplate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(int minimum READ minimum NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum NOTIFY changed)
    Q_PROPERTY(int position MEMBER m_position NOTIFY changed)
    Q_PROPERTY(QString dataTip READ formatDataTip NOTIFY changed)
    Q_PROPERTY(bool lessThan MEMBER m_lessThan NOTIFY changed)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY changed)

public:
    enum Direction { DOWN = -1, UP = 1 };
    Q_ENUM(Direction)

    /// How long a step button is held for off or on, and how long a run of taps waits for the next.
    static constexpr Milliseconds CHANGE_DELAY = 1500ms;

    int minimum() const;
    int maximum() const;
    QString formatDataTip() const;

    // The slider
    Q_INVOKABLE void moveThumb(int position);
    Q_INVOKABLE void releaseThumb();

    // The step buttons. A tap follows its release.
    Q_INVOKABLE void pressStep(Tmpl_DimmerSlider::Direction direction);
    Q_INVOKABLE void releaseStep();
    Q_INVOKABLE void tapStep(Tmpl_DimmerSlider::Direction direction);

    Q_INVOKABLE void setLessThan(bool lessThan);

signals:
    void changed();

protected:
    void updateState() override;
    void onStateEntered() override;
    void onRemoved() override { dropPending(); }

private:
    enum class Pending { Nothing, Drag, StepSend, LongPress };

    const ValueRange::Entry *entryUnderThumb() const;
    void valueToSlider(const QVariant &value);
    void showEdited();
    void commitThumb();
    void awaitMoreSteps();
    void jumpToEnd(Direction direction);
    void sendPosition();
    void dropPending();

    ValueRange m_range;
    int m_position = 0;
    bool m_lessThan = false;
    QString m_caption;
    Pending m_pending = Pending::Nothing;
    Timer m_changeTimer;
};
