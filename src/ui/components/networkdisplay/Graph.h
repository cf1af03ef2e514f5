#pragma once

#include "platform/Timer.h"
#include "ui/components/networkdisplay/LinkShape.h"

#include <QObject>
#include <QRectF>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QJsonValue;

/// A radio network that arranges itself: all vertices push each other apart and links pull like springs.
/// Vertex 0, the anchor, stays at the origin. The layout moves only under the pointer, so a graph that
/// is left alone costs nothing.
///
/// `position` and `scale` place the graph in its parent; the pointer comes in the parent's coordinates.
class Graph : public QObject
{
    Q_OBJECT

public:
    static constexpr double REPULTION = 5000;
    static constexpr double ATTRACTION = 0.08;
    static constexpr double DAMPING = 0.75;
    static constexpr Milliseconds FRAME = 16ms;
    /// What `resetPosition` leaves free above and to the left.
    static constexpr double MARGIN = 10;

    /// For each vertex, those that pull at it. Symmetric.
    using Edges = std::vector<std::set<size_t>>;
    /// For each vertex, what it reports about other vertices.
    using DrawEdges = std::vector<std::map<size_t, NeighborRecord>>;

    /// Null unless `document` is an array whose first element has a `table` of entries with `records`.
    static std::unique_ptr<Graph> createromJSON(const QJsonValue &document);
    /// The first vertex of that id, or -1.
    static qsizetype findVertexIndex(const QString &id, const std::vector<Vertex> &vertices);

    /// Lets the layout settle from the vertices' positions.
    Graph(std::vector<Vertex> vertices, Edges edges, DrawEdges drawEdges);

    const std::vector<Vertex> &vertices() const { return m_vertices; }
    /// The selected vertex.
    const Vertex *active_vertex() const { return m_activeVertex; }
    /// The vertex that the pointer holds.
    const Vertex *selected_vertex() const { return m_heldVertex; }
    /// The links as last drawn, lowest first.
    const std::vector<LinkShape> &edges_clip() const { return m_edgesClip; }
    /// The box of the vertex discs.
    QRectF background() const { return m_background; }

    QPointF position() const { return m_position; }
    double scale() const { return m_scale; }
    void place(QPointF position, double scale);
    /// Brings the corner of `background` to that of the parent, but for a margin.
    void resetPosition();
    QPointF mapToParent(QPointF point) const { return m_position + point * m_scale; }
    QPointF mapFromParent(QPointF point) const { return (point - m_position) / m_scale; }

    bool hasVertexAt(QPointF pointer) const { return vertexIndexAt(pointer) >= 0; }
    /// A press on the vertex at `pointer`, or on the background when there is none.
    void onMDown(QPointF pointer);
    /// A press that reaches no vertex, although one may lie hidden at `pointer`.
    void pressBackground(QPointF pointer);
    void movePointer(QPointF pointer);
    void onMUp();
    /// The graph has left the window: whatever the pointer was doing ends.
    void onRemoved();

signals:
    /// The picture is out of date.
    void changed();

private:
    qsizetype vertexIndexAt(QPointF pointer) const;
    void onClickVertex(Vertex *vertex);
    void select(Vertex *vertex);

    void drawAndCalc();
    void calculateGraphic(int steps = 1);
    void addRepulsion();
    void addAttraction();
    void moveVertices();
    void drawBack();
    void drawGraphic();

    std::vector<Vertex> m_vertices;
    Edges m_edges;
    DrawEdges m_drawEdges;
    QRectF m_bounds; ///< Of the vertex centres.
    QRectF m_background;
    std::vector<LinkShape> m_edgesClip;

    QPointF m_position;
    double m_scale = 1;

    Vertex *m_activeVertex = nullptr;
    Vertex *m_heldVertex = nullptr;
    QPointF m_pointer;
    bool m_isPanning = false;
    Timer m_frames;
};
