#pragma once

#include "qkFramework/BusinessObjects/Condition.h"
#include "ui/components/OffsetPicker.h"
#include "ui/components/TimeSpinner.h"

/// The time part of the condition editor: one state for each kind of time restriction, each with its own
/// time of day and offset, which stay as the user left them. It writes the time type and the offset of its
/// copy of the condition, and only when the user changes something.
class TimeType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The condition editor owns it")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(TimeSpinner *fixedTime READ fixedTime CONSTANT)
    Q_PROPERTY(TimeSpinner *intervalTime READ intervalTime CONSTANT)
    Q_PROPERTY(OffsetPicker *intervalOffset READ intervalOffset CONSTANT)
    Q_PROPERTY(TimeSpinner *randomTime READ randomTime CONSTANT)
    Q_PROPERTY(OffsetPicker *randomOffset READ randomOffset CONSTANT)
    Q_PROPERTY(TimeSpinner *windowTime READ windowTime CONSTANT)
    Q_PROPERTY(OffsetPicker *windowOffset READ windowOffset CONSTANT)
    Q_PROPERTY(OffsetPicker *sunOffset READ sunOffset CONSTANT)

public:
    enum State { Anytime, Fixed, Interval, Random, Window, Sunrise, Sunset };
    Q_ENUM(State)

    /// Starts in the state that shows the condition's time type.
    explicit TimeType(const Condition &condition);

    State state() const { return m_state; }
    void setState(State state);
    bool isSunState() const { return m_state == Sunrise || m_state == Sunset; }

    const Condition &condition() const { return m_condition; }
    /// The time of day for the condition's start time.
    QTime start_time_portion() const { return m_startTimePortion; }

    TimeSpinner *fixedTime() { return &m_fixedTime; }
    TimeSpinner *intervalTime() { return &m_intervalTime; }
    OffsetPicker *intervalOffset() { return &m_intervalOffset; }
    TimeSpinner *randomTime() { return &m_randomTime; }
    OffsetPicker *randomOffset() { return &m_randomOffset; }
    TimeSpinner *windowTime() { return &m_windowTime; }
    OffsetPicker *windowOffset() { return &m_windowOffset; }
    OffsetPicker *sunOffset() { return &m_sunOffset; }

signals:
    void stateChanged();
    /// The condition or the time of day has been written.
    void change();

private:
    void showSunOffset();
    void assignTimeTypeToCondition();
    void assign(quint32 timeType, const TimeSpinner *time = nullptr, const OffsetPicker *offset = nullptr);
    void assignSunType(quint32 at, quint32 after, quint32 before);

    Condition m_condition;
    State m_state;
    QTime m_startTimePortion;
    bool m_sunOffsetShown = false;

    TimeSpinner m_fixedTime;
    TimeSpinner m_intervalTime;
    TimeSpinner m_randomTime;
    TimeSpinner m_windowTime;
    OffsetPicker m_intervalOffset{OffsetPicker::Mode::DaysHoursMinutes};
    OffsetPicker m_randomOffset{OffsetPicker::Mode::HoursMinutes};
    OffsetPicker m_windowOffset{OffsetPicker::Mode::HoursMinutes};
    OffsetPicker m_sunOffset{OffsetPicker::Mode::HoursMinutesPlusMinus};
};
