#pragma once

#include "platform/Clock.h"

#include <QQuickView>

/// The app's window and QML engine, with the embedded fonts. It reports the input that concerns the
/// app as a whole.
class AppWindow : public QQuickView
{
    Q_OBJECT

public:
    AppWindow(QSize size, bool animated);

    /// The density by which the layout is chosen. A desktop counts as 160.
    double runtimeDpi() const;

signals:
    void resized();
    /// Back or Escape, when no popup or control took it.
    void backPressed();
    /// Menu or F10.
    void menuPressed();

    // The pointer anywhere in the window. The items beneath get these events as usual.
    void pointerPressed(QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// The taps of a fast double or triple tap make one gesture, which navigates once.
    void noteGesture(const QEvent &event);

    QSize m_size;
    /// As long apart as a double click's clicks may be, the taps of one gesture are.
    Milliseconds m_gestureInterval;
};
