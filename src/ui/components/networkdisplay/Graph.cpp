/*
 * Settles a network by simulated forces and lets the pointer drag, pan and select. The constructor
 * runs 2000 steps up front; later steps come from a repeating timer while a vertex is held.
 * Dragging merely stores the pointer, which the next step reads. Each frame moves the vertices
 * first, then rebuilds background and links from the new positions, and `changed` asks for a
 * repaint. The held and active vertices are pointers into `m_vertices`, so that vector must keep
 * its size.
 */
#include "ui/components/networkdisplay/Graph.h"

#include <cmath>
#include <span>

namespace {

constexpr int INITIAL_STEPS = 2000;
/// Nearer than this, the push between two vertices grows no more.
constexpr double NEAREST = 10;
/// With more springs than this a vertex would overshoot further at every step, so it is made heavier.
/// That doesn't change where it comes to rest.
constexpr double MOST_SPRINGS_PER_MASS = 20;

/// The push on vertex `index` from one that is nearer than `NEAREST`.
QPointF nearPush(QPointF offset, size_t index)
{
    // Vertices at the same point have no direction between them, so the index picks one and they
    // scatter different ways. The length, 5000 / 10 = 500, equals the regular push at distance 10,
    // so the force doesn't jump there.
    const double angle = offset.isNull() ? double(index) : std::atan2(offset.y(), offset.x());
    return QPointF(std::cos(angle), std::sin(angle)) * (Graph::REPULTION / NEAREST);
}

} // namespace

Graph::Graph(std::vector<Vertex> vertices, Edges edges, DrawEdges drawEdges)
    : m_vertices(std::move(vertices))
    , m_edges(std::move(edges))
    , m_drawEdges(std::move(drawEdges))
{
    calculateGraphic(INITIAL_STEPS);
    resetPosition();
    drawAndCalc();
}

void Graph::place(QPointF position, double scale)
{
    m_position = position;
    m_scale = scale;
    emit changed();
}

void Graph::resetPosition()
{
    // `m_bounds` covers centres, so a radius is taken off to reach the discs' corner. The margin
    // isn't multiplied by the scale.
    place(QPointF(MARGIN, MARGIN) - (m_bounds.topLeft() - QPointF(Vertex::RADIUS, Vertex::RADIUS)) * m_scale,
          m_scale);
}

void Graph::onMDown(QPointF pointer)
{
    const qsizetype index = vertexIndexAt(pointer);
    if (index < 0)
        return pressBackground(pointer);

    // Ends a press that is still open, so that no earlier vertex keeps its `isDragged` flag.
    onRemoved();
    m_pointer = pointer;
    m_heldVertex = &m_vertices[size_t(index)];
    // A coordinator can be clicked but not dragged: holding it pans the graph while the layout
    // runs on.
    m_isPanning = m_heldVertex->Type() == Vertex::Coordinator;
    m_heldVertex->isDragged = !m_isPanning;
    m_frames.startRepeating(FRAME, [this] { drawAndCalc(); });
}

void Graph::pressBackground(QPointF pointer)
{
    onRemoved();
    m_pointer = pointer;
    m_isPanning = true;
    select(nullptr);
    drawAndCalc();
}

void Graph::movePointer(QPointF pointer)
{
    const QPointF way = pointer - std::exchange(m_pointer, pointer);
    if (m_isPanning)
        place(m_position + way, m_scale);
}

void Graph::onMUp()
{
    Vertex *const held = m_heldVertex;
    onRemoved();
    // Still a click after a drag, provided the held vertex is the topmost one under the pointer.
    if (held && vertexIndexAt(m_pointer) == held - m_vertices.data())
        onClickVertex(held);
}

void Graph::onRemoved()
{
    if (Vertex *held = std::exchange(m_heldVertex, nullptr))
        held->isDragged = false;
    m_isPanning = false;
    m_frames.stop();
}

qsizetype Graph::vertexIndexAt(QPointF pointer) const
{
    const QPointF point = mapFromParent(pointer);
    // A later vertex lies above an earlier one.
    qsizetype index = std::ssize(m_vertices) - 1;
    while (index >= 0 && QLineF(point, m_vertices[size_t(index)].position).length() > Vertex::RADIUS)
        --index;
    return index;
}

void Graph::onClickVertex(Vertex *vertex)
{
    select(vertex);
    drawGraphic();
}

void Graph::select(Vertex *vertex)
{
    if (m_activeVertex)
        m_activeVertex->isSelected = false;
    m_activeVertex = vertex;
    if (m_activeVertex)
        m_activeVertex->isSelected = true;
}

void Graph::drawAndCalc()
{
    calculateGraphic();
    drawBack();
    drawGraphic();
}

void Graph::calculateGraphic(int steps)
{
    for (int step = 0; step < steps; ++step) {
        for (Vertex &vertex : m_vertices)
            vertex.net_force = {};
        // Both forces are summed before anything moves, so they all refer to the same positions.
        addRepulsion();
        addAttraction();
        moveVertices();
    }

    QPolygonF centres;
    for (const Vertex &vertex : m_vertices)
        centres.append(vertex.position);
    m_bounds = centres.boundingRect();
}

void Graph::addRepulsion()
{
    // Takes each pair once and pushes both ends with opposite signs. The push is 5000 / d and a
    // spring pulls with 0.08 * d, so two linked vertices on their own rest at d = 250.
    for (size_t i = 1; i < m_vertices.size(); ++i) {
        const QPointF position = m_vertices[i].position;
        QPointF total;
        for (Vertex &other : std::span(m_vertices).first(i)) {
            const QPointF offset = position - other.position;
            const double squared = QPointF::dotProduct(offset, offset);
            const QPointF push =
                squared < NEAREST * NEAREST ? nearPush(offset, i) : offset * (REPULTION / squared);
            total += push;
            other.net_force -= push;
        }
        m_vertices[i].net_force += total;
    }
}

void Graph::addAttraction()
{
    for (size_t i = 1; i < m_vertices.size(); ++i) {
        Vertex &vertex = m_vertices[i];
        for (const size_t j : m_edges[i])
            vertex.net_force += ATTRACTION * (m_vertices[j].position - vertex.position);
    }
}

void Graph::moveVertices()
{
    // Starting at 1 keeps the anchor in place, whatever force was added to it.
    for (size_t i = 1; i < m_vertices.size(); ++i) {
        Vertex &vertex = m_vertices[i];
        // Up to 20 springs leave the mass at 1; 40 make it 2, which halves the acceleration.
        const double mass = std::max(1.0, double(m_edges[i].size()) / MOST_SPRINGS_PER_MASS);
        vertex.velocity = (vertex.velocity + vertex.net_force / mass) * DAMPING;
        vertex.position = vertex.isDragged ? mapFromParent(m_pointer) : vertex.position + vertex.velocity;
    }
}

void Graph::drawBack()
{
    if (!m_vertices.empty())
        m_background = m_bounds + QMarginsF(1, 1, 1, 1) * Vertex::RADIUS;
}

void Graph::drawGraphic()
{
    m_edgesClip.clear();
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const Vertex &reporter = m_vertices[i];
        for (const auto &[j, record] : m_drawEdges[i]) {
            if (auto shape = LinkShape::between(reporter.position, m_vertices[j].position, record)) {
                // Without a selection every link is opaque; with one, just the links that the
                // selected vertex itself reports.
                shape->opacity = !m_activeVertex || reporter.isSelected ? 1 : LinkShape::DIMMED;
                m_edgesClip.push_back(std::move(*shape));
            }
        }
    }
    emit changed();
}
