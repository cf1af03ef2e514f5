#pragma once

#include "shared/processors/insteon/RampRates.h"
#include "ui/devices/templates/SliderControl.h"

/// A plain slider over a list of values. A scene member that has a ramp rate gets a second one for that.
class Tmpl_SimpleValueSlider : public SliderControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Components own their controls")
    Q_PROPERTY(bool hasRamp MEMBER m_hasRamp NOTIFY rampChanged)
    Q_PROPERTY(int rampPosition MEMBER m_rampPosition NOTIFY rampChanged)
    Q_PROPERTY(int slowestRamp READ slowestRamp CONSTANT)
    Q_PROPERTY(QString rampText READ formatDataTip2 NOTIFY rampChanged)

public:
    QString stateText() const override { return m_stateText; }
    QString formatDataTip() const override;

    int slowestRamp() const { return ramp::SLOWEST; }
    QString formatDataTip2() const { return ramp::clampToTableDesc(m_rampPosition); }

    Q_INVOKABLE void moveRamp(int position);
    Q_INVOKABLE void releaseRamp();

signals:
    void rampChanged();

protected:
    void updateState() override;
    std::optional<int> rampToStore() const override;

private:
    QString m_stateText;
    bool m_hasRamp = false;
    int m_rampPosition = 0;
};
