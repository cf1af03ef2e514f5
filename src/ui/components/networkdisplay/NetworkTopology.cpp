#include "ui/components/networkdisplay/NetworkTopology.h"

namespace {

/// Ten steps down from 1 leave a rounding error, not 0.
constexpr double SMALLEST_SCALE = 0.005;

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

void NetworkTopology::fit(const QRectF &area)
{
    if (isEmpty() || area.isEmpty())
        return;
    // A vertex that is still being dragged would carry the picture out of the area again.
    m_graph->onRemoved();
    const QRectF extent = m_painter->extent();
    const double scale = std::min(area.width() / extent.width(), area.height() / extent.height());
    const QPointF spare =
        QPointF(area.width(), area.height()) - QPointF(extent.width(), extent.height()) * scale;
    m_graph->place(area.topLeft() + spare / 2 - extent.topLeft() * scale, scale);
}

void NetworkTopology::fitToView()
{
    fit(m_freeArea.marginsRemoved(QMarginsF(1, 1, 1, 1) * Graph::MARGIN));
    if (!isEmpty())
        m_fitted.emplace(m_graph->position(), m_graph->scale());
}

void NetworkTopology::setFreeArea(const QRectF &area)
{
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

void NetworkTopology::revealAnchor(const QRectF &view)
{
    if (!isEmpty() && !view.isEmpty() && !view.contains(m_graph->position()))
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
    if (m_stage)
        position -= step * (QPointF(m_stage->width(), m_stage->height()) / 2 - position);
    m_graph->place(position, m_graph->scale() + step);
}
