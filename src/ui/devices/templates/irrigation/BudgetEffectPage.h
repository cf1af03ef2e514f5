#pragma once

#include "ui/devices/templates/irrigation/IrrigationPage.h"

/// The percentage of an effect that sets the water budget.
class BudgetEffectPage : public IrrigationPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(QString dataTip READ formatDataTip NOTIFY changed)

public:
    using IrrigationPage::IrrigationPage;

    int percent() const { return m_percent; }
    int maximum() const { return MAX_BUDGET; }
    QString formatDataTip() const { return QString::number(m_percent) + u'%'; }

    /// Goes into the effect at once, so that no Save can come before it.
    Q_INVOKABLE void choose(int percent)
    {
        component().setData({.value = percent, .context = irrigation::TIMER});
        control().update();
    }

    void redraw() override
    {
        m_percent =
            component().getStatesFromEffect().value(component().DefaultValueProcessorName()).value.toInt();
        emit changed();
    }

signals:
    void changed();

private:
    int m_percent = 0;
};
