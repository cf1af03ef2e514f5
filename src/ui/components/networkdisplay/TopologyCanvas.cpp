/*
 * Connects a `NetworkTopology` to the scene: it paints the picture, passes on the free area and
 * feeds the graph pointer input. `attach` rebuilds all the connections whenever the control or the
 * window changes. Presses on a vertex arrive as the item's own mouse events, while background
 * presses, moves and releases come from the `AppWindow` in scene coordinates. A new graph requests
 * a polish, which leads to `showNew`, and a changed picture requests a repaint.
 */
#include "ui/components/networkdisplay/TopologyCanvas.h"

#include "ui/AppWindow.h"

TopologyCanvas::TopologyCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &QQuickItem::windowChanged, this, &TopologyCanvas::attach);
}

TopologyCanvas::~TopologyCanvas()
{
    // The base class leaves the window when this one is already gone.
    disconnect(this, &QQuickItem::windowChanged, this, &TopologyCanvas::attach);
    if (graph())
        graph()->onRemoved();
}

void TopologyCanvas::setControl(NetworkTopology *control)
{
    if (m_control == control)
        return;
    m_control = control;
    attach();
    update();
    emit controlChanged();
}

void TopologyCanvas::setFreeArea(const QRectF &area)
{
    if (m_freeArea == area)
        return;
    m_freeArea = area;
    passFreeArea();
    emit freeAreaChanged();
}

void TopologyCanvas::passFreeArea()
{
    // The area is clipped to the canvas, so a resize has to pass it again even when `m_freeArea`
    // is the same: 500 x 500 at the origin becomes 400 x 500 on a canvas of 400 x 600.
    if (m_control)
        m_control->setFreeArea(m_freeArea.isEmpty() ? boundingRect() : m_freeArea & boundingRect());
}

void TopologyCanvas::paint(QPainter *painter)
{
    if (m_control)
        m_control->paint(*painter, boundingRect());
}

// Asked for with each new graph; by now the item has its size.
void TopologyCanvas::updatePolish()
{
    if (m_control)
        m_control->showNew(boundingRect());
}

void TopologyCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    passFreeArea();
}

// A vertex is pressed here and not in `onWindowPress`, since a popup may lie above it.
void TopologyCanvas::mousePressEvent(QMouseEvent *event)
{
    if (graph() && graph()->hasVertexAt(event->position()))
        graph()->onMDown(event->position());
}

void TopologyCanvas::mouseUngrabEvent()
{
    // With the grab gone, a vertex must not go on following the pointer.
    if (graph())
        graph()->onRemoved();
}

void TopologyCanvas::attach()
{
    // Replacing the context object destroys the old one, and with it every connection made for the
    // former control or window. Without this, each call would add a second set of handlers.
    const QObject *context = &m_connections.emplace();
    if (!m_control)
        return;
    m_control->setStage(window());
    passFreeArea();
    connect(m_control, &NetworkTopology::pictureChanged, context, [this] { update(); });
    connect(m_control, &NetworkTopology::graphChanged, context, [this] { polish(); });
    polish();

    const auto *stage = qobject_cast<AppWindow *>(window());
    if (!stage)
        return;
    connect(stage, &AppWindow::pointerPressed, context,
            [this](QPointF position) { onWindowPress(position); });
    connect(stage, &AppWindow::pointerMoved, context, [this](QPointF position) {
        if (graph())
            graph()->movePointer(mapFromScene(position));
    });
    connect(stage, &AppWindow::pointerReleased, context, [this] {
        if (graph())
            graph()->onMUp();
    });
}

void TopologyCanvas::onWindowPress(QPointF scenePosition)
{
    const QPointF position = mapFromScene(scenePosition);
    // A vertex counts only inside the canvas; a press outside it is a background press even where
    // a disc would lie. A press on a vertex under a popup does nothing here and doesn't reach
    // `mousePressEvent` either.
    if (graph() && !(contains(position) && graph()->hasVertexAt(position)))
        graph()->pressBackground(position);
}
