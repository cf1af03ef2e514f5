#pragma once

#include "ui/components/networkdisplay/NetworkTopology.h"

#include <QQuickPaintedItem>

/// Shows a `NetworkTopology` and hands its graph the pointer of the whole window: a press anywhere but
/// on a vertex clears the selection and pans.
class TopologyCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NetworkTopology *control READ control WRITE setControl NOTIFY controlChanged)
    /// The part that the canvas's legend and buttons leave free, in its own coordinates; all of it when
    /// empty.
    Q_PROPERTY(QRectF freeArea MEMBER m_freeArea WRITE setFreeArea NOTIFY freeAreaChanged)

public:
    explicit TopologyCanvas(QQuickItem *parent = nullptr);
    ~TopologyCanvas() override;

    NetworkTopology *control() const { return m_control; }
    void setControl(NetworkTopology *control);
    void setFreeArea(const QRectF &area);

    void paint(QPainter *painter) override;

signals:
    void controlChanged();
    void freeAreaChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    Graph *graph() const { return m_control ? m_control->graph() : nullptr; }
    void attach();
    void passFreeArea();
    void onWindowPress(QPointF scenePosition);

    QPointer<NetworkTopology> m_control;
    QRectF m_freeArea;
    /// Owns the connections to the present control and window.
    std::optional<QObject> m_connections;
};
