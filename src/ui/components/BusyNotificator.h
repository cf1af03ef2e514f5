#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The status strip at the foot of a view: a text, with a spinner or an alert icon. A spinner always comes
/// with a text that says what it waits for.
class BusyNotificator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views and controls own their strips")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool raised READ isRaised NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool alert READ isAlert NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int slideTime READ slideTime CONSTANT)
    Q_PROPERTY(bool echoed READ isEchoed NOTIFY changed)

public:
    static constexpr Milliseconds SLIDE_TIME = 200ms;

    using QObject::QObject;

    void Label(const QString &text, bool alert = false);
    void setBusyIndicatorVisible(bool visible);
    void ActivityLabelVisible(bool visible, const QString &text = {});

    /// An invisible strip comes 200 ms later, so that a quick answer shows nothing. With `hideAfter` it
    /// stays for that long and then goes by itself.
    void show(bool busy = true, Milliseconds hideAfter = 0ms);
    /// Ignored while a `hideAfter` is running.
    void hide();

    // `Label` and `show` in one.
    void showBusy(const QString &text);
    void showNotice(const QString &text, Milliseconds hideAfter);
    /// A failure stays until the view shows or hides something else, so that the user sees it whenever
    /// they look.
    void showAlert(const QString &text, Milliseconds hideAfter = 0ms);
    /// Hides `alert` if the strip still shows it: what it told of is over, such as a silence that an answer
    /// has ended after all.
    void withdraw(const QString &alert);

    bool isVisible() const { return m_visible; }
    /// Visible and not sliding out.
    bool isRaised() const { return m_visible && !m_slideOut.isActive(); }
    bool isBusy() const { return m_busy; }
    bool isAlert() const { return m_alert; }
    QString text() const { return m_labelVisible ? m_text : QString(); }
    int slideTime() const { return int(SLIDE_TIME.count()); }

    /// Another strip in sight tells the same, so this one keeps out of sight meanwhile.
    bool isEchoed() const { return m_echoed; }
    void setEchoed(bool echoed);

signals:
    void changed();

private:
    void setVisible(bool visible);

    QString m_text;
    bool m_labelVisible = true;
    bool m_visible = false;
    bool m_busy = false;
    bool m_alert = false;
    bool m_echoed = false;
    Timer m_slideIn;
    Timer m_slideOut;
    Timer m_countdown;
};
