#pragma once

#include <QHash>
#include <QImage>
#include <QRectF>

#include <functional>

class Graph;
class QPainter;
struct LinkShape;

/// Paints one graph, fast enough to follow a drag without a graphics card: what lies outside the view
/// is skipped, and discs and labels are rendered once for a scale and then only copied.
class GraphPainter
{
public:
    explicit GraphPainter(const Graph &graph)
        : m_graph(graph)
    {}

    /// The box of all that is painted, in graph coordinates.
    QRectF extent() const;

    /// `painter` and `view` are in the coordinates of the graph's parent.
    void paint(QPainter &painter, const QRectF &view);

private:
    /// A picture that keeps its look while it moves.
    struct Sprite
    {
        QRectF box; ///< Around its own origin.
        QImage image;
    };

    void paintStrokes(QPainter &painter, const LinkShape &link) const;
    void paintMarks(QPainter &painter, const LinkShape &link);
    void stamp(QPainter &painter, Sprite &sprite, QPointF at,
               const std::function<void(QPainter &)> &draw) const;

    const Graph &m_graph;
    QRectF m_visible;
    double m_pixelsPerUnit = 0;
    QList<Sprite> m_discs;
    QHash<QString, Sprite> m_labels;
};
