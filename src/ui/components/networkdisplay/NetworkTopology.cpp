/*
 * Turns a topology document into a graph with its painter, and works out the position and scale at
 * which the graph is placed. `setGraph` replaces graph and painter together, so a painter exists
 * exactly while a graph does. Fitting reads the painter's extent, in graph coordinates, and ends
 * in `Graph::place`. `fitToView` remembers that placement, and `setFreeArea` compares against it
 * to decide whether to fit again.
 */
#include "ui/components/networkdisplay/NetworkTopology.h"

namespace {

/// Ten steps down from 1 leave a rounding error, not 0.
constexpr double SMALLEST_SCALE = 0.005;
/// A new graph opens fitted down to this scale, below which its discs and names could not be read.
constexpr double SMALLEST_OPENING_SCALE = 0.25;

} // namespace

bool NetworkTopology::setData(const QJsonValue &document)
{
    std::unique_ptr<Graph> graph = Graph::createromJSON(document);
    if (!graph)
        return false;
    setGraph(std::move(graph));
    return true;
}

void NetworkTopology::clear()
{
    setGraph(nullptr);
}

// Dereferences the painter, so callers rule out an empty graph first. The tighter side decides: an
// area of 300 x 200 and an extent of 600 x 800 give min(0.5, 0.25) = 0.25.
double NetworkTopology::fittingScale(const QRectF &area) const
{
    const QRectF extent = m_painter->extent();
    return std::min(area.width() / extent.width(), area.height() / extent.height());
}

void NetworkTopology::fit(const QRectF &area, double largest)
{
    if (isEmpty() || area.isEmpty())
        return;
    // A vertex that is still being dragged would carry the picture out of the area again.
    m_graph->onRemoved();
    const QRectF extent = m_painter->extent();
    const double scale = std::min(fittingScale(area), largest);
    const QPointF spare =
        QPointF(area.width(), area.height()) - QPointF(extent.width(), extent.height()) * scale;
    // With an area of 400 x 300 at the origin and an extent of 200 x 100 at (100, 50), the scale
    // is 2, the spare room (0, 100) and the position (-200, -50), which puts the extent's corner
    // at (0, 50).
    m_graph->place(area.topLeft() + spare / 2 - extent.topLeft() * scale, scale);
}

QRectF NetworkTopology::fittingArea() const
{
    return m_freeArea.marginsRemoved(QMarginsF(1, 1, 1, 1) * Graph::MARGIN);
}

void NetworkTopology::fitToView()
{
    fit(fittingArea());
    if (!isEmpty())
        m_fitted.emplace(m_graph->position(), m_graph->scale());
}

void NetworkTopology::setFreeArea(const QRectF &area)
{
    // Must be an exact match, so the slightest pan or zoom ends the automatic fitting. After
    // `setGraph` nothing is remembered, and an empty optional equals no placement.
    const bool fitted = !isEmpty() && m_fitted == std::pair(m_graph->position(), m_graph->scale());
    m_freeArea = area;
    if (fitted)
        fitToView();
}

QRectF NetworkTopology::paintedArea() const
{
    if (isEmpty())
        return {};
    const QRectF extent = m_painter->extent();
    return {m_graph->mapToParent(extent.topLeft()), m_graph->mapToParent(extent.bottomRight())};
}

void NetworkTopology::showNew(const QRectF &view)
{
    if (isEmpty() || view.isEmpty())
        return;
    const QRectF area = fittingArea();
    // A fitting scale of 0.6 goes through `fitToView` and is remembered for later resizing; 1.8 is
    // held at 1 and not remembered; 0.2 falls through to the check of the position below.
    if (!area.isEmpty() && fittingScale(area) >= SMALLEST_OPENING_SCALE) {
        // A small graph keeps its own size, in the middle.
        if (fittingScale(area) <= 1)
            fitToView();
        else
            fit(area, 1);
        return;
    }
    if (!view.contains(m_graph->position()))
        m_graph->place(view.center(), m_graph->scale());
}

QVariantList NetworkTopology::legend()
{
    const auto entry = [](const QString &name, Vertex::DeviceType type) {
        const Vertex::Colors colors = Vertex::colorsOf(type);
        return QVariantMap{{"name", name}, {"border", QColor(colors.border)}, {"fill", QColor(colors.fill)}};
    };
    return {entry("Coordinator", Vertex::Coordinator), entry("Router", Vertex::Router),
            entry("End device", Vertex::EndDevice)};
}

void NetworkTopology::paint(QPainter &painter, const QRectF &view)
{
    if (m_painter)
        m_painter->paint(painter, view);
}

void NetworkTopology::setGraph(std::unique_ptr<Graph> graph)
{
    // The painter was made from the old graph, so it goes before the assignment destroys that
    // graph.
    m_painter.reset();
    m_fitted.reset();
    m_graph = std::move(graph);
    if (m_graph) {
        m_painter.emplace(*m_graph);
        connect(m_graph.get(), &Graph::changed, this, &NetworkTopology::pictureChanged);
    }
    emit graphChanged();
    emit pictureChanged();
}

void NetworkTopology::zoom(double step)
{
    if (!m_graph || m_graph->scale() + step < SMALLEST_SCALE)
        return;
    QPointF position = m_graph->position();
    // In a window of 400 x 600, a step of 0.1 moves a position of (100, 300) by -0.1 * (100, 0) to
    // (90, 300). Without a window only the scale changes.
    if (m_stage)
        position -= step * (QPointF(m_stage->width(), m_stage->height()) / 2 - position);
    m_graph->place(position, m_graph->scale() + step);
}
