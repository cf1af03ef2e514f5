#pragma once

#include "ui/models/FormField.h"

/// Picks a duration and, in some modes, whether it counts after (plus) or before (minus) an event.
class OffsetPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Editors own their pickers")
    Q_PROPERTY(bool hasSign READ hasSign CONSTANT)
    Q_PROPERTY(bool hasDays READ hasDays CONSTANT)
    Q_PROPERTY(bool hasSeconds READ hasSeconds CONSTANT)
    Q_PROPERTY(FormField *minus MEMBER m_minus CONSTANT)
    Q_PROPERTY(FormField *days MEMBER m_days CONSTANT)
    Q_PROPERTY(FormField *hours MEMBER m_hours CONSTANT)
    Q_PROPERTY(FormField *minutes MEMBER m_minutes CONSTANT)
    Q_PROPERTY(FormField *seconds MEMBER m_seconds CONSTANT)
    Q_PROPERTY(QStringList dayChoices READ dayChoices NOTIFY offsetSet)
    Q_PROPERTY(QStringList hourChoices READ hourChoices CONSTANT)
    Q_PROPERTY(QStringList minuteChoices READ minuteChoices CONSTANT)

public:
    enum class Mode {
        DaysHoursMinutes,
        HoursMinutes,
        HoursMinutesSecs,
        DaysHoursMinutesPlusMinus,
        HoursMinutesPlusMinus,
    };

    explicit OffsetPicker(Mode mode = Mode::DaysHoursMinutesPlusMinus);

    void setOffset(quint32 seconds);
    /// What `setOffset` was given, including what the mode can't show, until the user turns a spinner.
    quint32 getTimeSpan() const { return m_span; }
    quint32 shownTimeSpan() const;

    bool isPlusSet() const { return hasSign() && !m_minus->isOn(); }
    void setPlusActive(bool plus) { m_minus->reset(!plus); }

    bool hasSign() const;
    bool hasDays() const;
    bool hasSeconds() const { return m_mode == Mode::HoursMinutesSecs; }

    QStringList dayChoices() const;
    static QStringList hourChoices();
    static QStringList minuteChoices();

signals:
    /// By the user.
    void changed();
    void offsetSet();

private:
    Mode m_mode;
    quint32 m_span = 0;
    FormField *const m_minus = new FormField(this, false);
    FormField *const m_days = new FormField(this, 0);
    FormField *const m_hours = new FormField(this, 0);
    FormField *const m_minutes = new FormField(this, 0);
    FormField *const m_seconds = new FormField(this, 0);
};
