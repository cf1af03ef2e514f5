#pragma once

#include "ui/devices/templates/irrigation/IrrigationPage.h"
#include "ui/models/RowModel.h"

/// The run time of every zone, for one timer set at a time: the default one (0) or a program's.
class ProgramTimersPage : public IrrigationPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls own their pages")
    Q_PROPERTY(AbstractRowModel *rows READ rows CONSTANT)
    Q_PROPERTY(int activeSet MEMBER m_activeSet NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)

public:
    explicit ProgramTimersPage(Tmpl_ComponentTemplate &control);

    AbstractRowModel *rows() { return &m_rows; }
    /// The rows hold the whole of the active set, and nothing is on its way that would replace them.
    bool isEditable() const { return isLoaded() && !isWaiting(); }
    bool timersChanged() const;

    Q_INVOKABLE void chooseSet(int set);
    Q_INVOKABLE void edit(int index, const QString &text);
    /// False when nothing was sent.
    Q_INVOKABLE bool save();

    void redraw() override;

signals:
    void changed();

protected:
    void entered() override;
    void left() override { setCountdownShown(true); }
    void giveUp() override { emit changed(); }

private:
    struct Row
    {
        int zone = 0;
        QString zone_name;
        QString text;
        std::optional<int> timer; ///< None while the text is no run time.
    };

    bool isLoaded() const { return !m_lastTimers.isEmpty() && m_lastTimers.size() >= m_rows.count(); }
    int limit() const;
    void showLimit() const;
    void showSaveBox(int set);
    void switchTo(int set);
    void readTimers();
    void fillTimerList(const QList<int> &timers);
    void setCountdownShown(bool shown);

    RowModel<Row> m_rows;
    int m_activeSet = 0;
    QList<int> m_lastTimers; ///< The active set as the controller told it; empty until it has.
};
