#pragma once

#include "ui/devices/ControlHost.h"

/// Shows controls side by side, in as many lines as its width calls for. Each is as wide as its skin asks.
/// A skin with a true `stretches` property takes up what is left of its line, and gives up to a third of
/// its width to save a line.
///
/// A press on a control never goes to what lies behind the strip, even while that control is disabled.
class ControlStrip : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList controls READ controls WRITE setControls NOTIFY controlsChanged)
    Q_PROPERTY(
        bool controlsEnabled READ controlsEnabled WRITE setControlsEnabled NOTIFY controlsEnabledChanged)

public:
    explicit ControlStrip(QQuickItem *parent = nullptr);

    QVariantList controls() const;
    void setControls(const QVariantList &controls);

    bool controlsEnabled() const { return m_controlsEnabled; }
    void setControlsEnabled(bool enabled);

signals:
    void controlsChanged();
    void controlsEnabledChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<ControlHost *> shownHosts() const;
    void measure();
    void arrange();
    double arrangeLine(const QList<ControlHost *> &line, double top);

    QList<ControlHost *> m_hosts;
    bool m_controlsEnabled = true;
};
