#pragma once

#include "ui/components/networkdisplay/Graph.h"
#include "ui/components/networkdisplay/GraphPainter.h"

#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <limits>
#include <optional>
#include <utility>

/// Holds the graph of one topology document, and zooms and fits it. `TopologyCanvas` shows it.
class NetworkTopology : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The topology view owns its display")
    Q_PROPERTY(bool empty READ isEmpty NOTIFY graphChanged)
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)

public:
    static constexpr double ZOOM_STEP = 0.1;

    using QObject::QObject;

    /// Shows the graph of `document` in place of the present one. False, and nothing changes, when no
    /// graph can be made of it.
    [[nodiscard]] bool setData(const QJsonValue &document);
    void clear();

    void zoom_in(double step = ZOOM_STEP) { zoom(step); }
    /// Does nothing when next to nothing would be left of the graph.
    void zoom_out(double step = ZOOM_STEP) { zoom(-step); }
    /// Scales all that is painted, discs, links and labels, to fit `area` of the parent, at most to
    /// `largest`, and centres it there. A layout that a pointer is moving holds still from then on.
    void fit(const QRectF &area, double largest = std::numeric_limits<double>::infinity());
    /// Fits the graph to the free part of its canvas, with an equal margin on all sides.
    void fitToView();
    /// Where all that is painted lies in the parent.
    QRectF paintedArea() const;

    /// A new graph starts with its top left corner in view, and that of a large one is blank. This shows
    /// all its devices, fitted to the free area as far as they can still be read and never magnified;
    /// a graph too large for that has its coordinator put in the middle of `view`, if it lies outside.
    void showNew(const QRectF &view);

    /// Null while nothing is shown.
    Graph *graph() const { return m_graph.get(); }
    bool isEmpty() const { return !m_graph || m_graph->vertices().empty(); }
    /// The `name`, `border` and `fill` of each kind of device.
    static QVariantList legend();

    /// Zooming moves the graph in relation to the middle of this window.
    void setStage(QWindow *stage) { m_stage = stage; }
    /// The part of the canvas that nothing covers. The canvas is less than the window beside a menu pane
    /// or under a bar, and its legend and buttons lie above it. A graph that was fitted, and not zoomed or
    /// moved since, is fitted to the new area, so that it stays whole when the window turns.
    void setFreeArea(const QRectF &area);
    void paint(QPainter &painter, const QRectF &view);

signals:
    void graphChanged();
    void pictureChanged();

private:
    void setGraph(std::unique_ptr<Graph> graph);
    /// The scale at which all that is painted fills `area`.
    double fittingScale(const QRectF &area) const;
    /// The free area less the margin that a fit leaves.
    QRectF fittingArea() const;
    void zoom(double step);

    std::unique_ptr<Graph> m_graph;
    std::optional<GraphPainter> m_painter;
    QPointer<QWindow> m_stage;
    QRectF m_freeArea;
    /// Where the last fit placed the graph.
    std::optional<std::pair<QPointF, double>> m_fitted;
};
