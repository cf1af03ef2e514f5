#pragma once

#include "ui/components/DateSpinner.h"
#include "ui/components/TimeType.h"
#include "ui/models/WorkingCopy.h"
#include "ui/views/actions/WizardItemEditor.h"

class ServerSettings;

/// Edits one condition of a wizard: a time, or the state of a device, and the days on which it counts.
class EditConditionView : public WizardItemEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigators make views")
    Q_PROPERTY(TimeType *timeType READ timeType CONSTANT)
    Q_PROPERTY(TimeType::State kind READ kind NOTIFY changed)
    Q_PROPERTY(FixedChoice fixedChoice MEMBER m_fixedChoice NOTIFY changed)
    Q_PROPERTY(QString sunTime READ sunTime NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(Repeat repeat READ repeat NOTIFY changed)
    Q_PROPERTY(QList<bool> days READ days NOTIFY changed)
    Q_PROPERTY(QStringList dayNames READ dayNames CONSTANT)
    Q_PROPERTY(QString daysSummary READ daysSummary NOTIFY changed)
    Q_PROPERTY(DateSpinner *dateSpinner READ dateSpinner CONSTANT)
    Q_PROPERTY(QString startDate READ startDate NOTIFY changed)

public:
    /// What the time kind "Fixed" is fixed to.
    enum FixedChoice { Defined, AtSunrise, AtSunset };
    Q_ENUM(FixedChoice)

    enum Repeat { SomeDays = -1, AllDays, OddDays, EvenDays };
    Q_ENUM(Repeat)

    /// Without a condition it makes a new one, to follow the wizard's others.
    explicit EditConditionView(const Action &wizard,
                               const std::optional<Condition> &condition = std::nullopt);
    ~EditConditionView() override;

    TimeType *timeType() { return &m_timeType; }
    /// The time type control's state, with the sun states counted as "Fixed".
    TimeType::State kind() const { return m_timeType.isSunState() ? TimeType::Fixed : m_timeType.state(); }
    Q_INVOKABLE void chooseKind(TimeType::State kind);
    Q_INVOKABLE void chooseFixed(EditConditionView::FixedChoice choice);
    /// The gateway's time of the chosen sun event; empty until it is known.
    QString sunTime() const;
    /// Tells of a stored time type that the editor keeps, but can't show.
    QString note() const;

    Repeat repeat() const;
    /// Monday first.
    QList<bool> days() const;
    static QStringList dayNames();
    QString daysSummary() const;
    Q_INVOKABLE void chooseRepeat(EditConditionView::Repeat repeat);
    Q_INVOKABLE void toggleDay(int day);

    DateSpinner *dateSpinner() { return &m_dateSpinner; }
    QString startDate() const;
    /// The date callout opens.
    Q_INVOKABLE void showStartDate() { m_dateSpinner.setDate(m_startDate); }

    bool isChanged() const override;
    void save() override;

signals:
    void changed();

protected:
    void opened() override;

private:
    void showTimeState();
    void onTimeTypeChange();
    void calcStartDate();
    void assignLifeTimeToCondition();
    quint32 chosenWeekdays() const;
    void applyState(const DeviceState &state) const;
    /// As it would be saved, but for its name.
    Condition editCondition() const;

    WorkingCopy<Condition> m_condition; ///< The device part stays as opened; the picker has the new one.
    TimeType m_timeType{*m_condition};
    FixedChoice m_fixedChoice = Defined;
    QDate m_startDate;
    DateSpinner m_dateSpinner{m_startDate};
    std::unique_ptr<ServerSettings> m_serverSettings;
};
