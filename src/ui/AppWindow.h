#pragma once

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
    QSize m_size;
};
