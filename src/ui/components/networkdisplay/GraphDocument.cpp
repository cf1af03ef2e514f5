/*
 * Turns a JSON neighbor table into the vertices and links of a `Graph`. Entries become vertices,
 * neighbors without an entry are added, and the coordinator is swapped to the front. Links refer
 * to vertices by index, so they are built after those steps, when the list no longer changes.
 * Springs go both ways, whereas drawn links belong to the vertex that reported them.
 */
#include "platform/Numbers.h"
#include "shared/controllers/CommunicationsController.h"
#include "ui/components/networkdisplay/Graph.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <numbers>

namespace {

constexpr size_t ANCHOR = 0;

/// The gateway writes a number either as such or as a text.
QString textOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}

NeighborRecord readRecord(const QJsonValue &record)
{
    const int relationship = record["relationship"].toInt(-1);
    // A missing or out-of-range value becomes `Unknown`. Such a link isn't drawn, since
    // `LinkShape::between` returns nothing for it, but it still pulls in the layout. The cast
    // needs the known relationships to be numbered from 0 up to `Unknown`.
    const bool isKnown = relationship >= 0 && relationship < NeighborRecord::Unknown;
    return {
        .id = textOf(record["id"]),
        .address = textOf(record["address"]),
        .relationship = isKnown ? NeighborRecord::Relationship(relationship) : NeighborRecord::Unknown,
        .link_quality = textOf(record["link_quality"]),
        .type = int(leadingInteger(textOf(record["type"])).value_or(0)),
    };
}

Vertex readEntry(const QJsonValue &entry)
{
    Vertex vertex{.id = textOf(entry["id"]), .address = textOf(entry["address"])};
    const auto device =
        CommunicationsController::Instance().getDevice(quint32(leadingInteger(vertex.id).value_or(0)));
    vertex.name = device ? device->deviceName : "Device";
    for (const QJsonValue record : entry["records"].toArray())
        vertex.neighbors.append(readRecord(record));
    return vertex;
}

/// Sleeping devices have no entry of their own.
void addMereNeighbors(std::vector<Vertex> &vertices)
{
    // The size is read anew on each pass, so added vertices are visited too, but they have no
    // neighbors and add nothing. A device that several vertices report is added once, because the
    // search also finds those just appended.
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A copy, since the list grows.
        const QList<NeighborRecord> records = vertices[i].neighbors;
        for (const NeighborRecord &record : records) {
            if (Graph::findVertexIndex(record.id, vertices) < 0)
                vertices.push_back({.id = record.id, .address = record.address});
        }
    }
}

void bringCoordinatorToFront(std::vector<Vertex> &vertices)
{
    // If no address is zero, the first vertex stays in front and serves as the anchor.
    const auto coordinator = std::ranges::find_if(
        vertices, [](const Vertex &vertex) { return wholeNumber(vertex.address) == 0.0; });
    if (coordinator != vertices.end())
        std::iter_swap(vertices.begin(), coordinator);
}

bool isListedByAnother(const Vertex &vertex, const std::vector<Vertex> &vertices)
{
    return std::ranges::any_of(vertices, [&](const Vertex &other) {
        return other.id != vertex.id
               && std::ranges::count(other.neighbors, vertex.id, &NeighborRecord::id) > 0;
    });
}

/// Gives each vertex but the anchor an arc of two diameters.
void placeOnCircle(std::vector<Vertex> &vertices)
{
    // The circumference is 4 * RADIUS * count. With 8 vertices besides the anchor they stand 45
    // degrees apart, at about 5.1 radii. For one vertex or none the loop doesn't run, so the
    // division by a zero count is never reached.
    const double count = double(vertices.size()) - 1;
    const double radius = 2 * Vertex::RADIUS * count / std::numbers::pi;
    for (size_t k = 1; k < vertices.size(); ++k) {
        const double angle = double(k - 1) * 2 * std::numbers::pi / count;
        vertices[k].position = {radius * std::cos(angle), radius * std::sin(angle) + Vertex::RADIUS};
    }
}

} // namespace

std::unique_ptr<Graph> Graph::createromJSON(const QJsonValue &document)
{
    const QJsonValue table = document[0]["table"];
    if (!table.isArray())
        return nullptr;

    std::vector<Vertex> vertices;
    for (const QJsonValue entry : table.toArray()) {
        // One entry without a `records` array rejects the whole document, while an empty table
        // gives an empty graph.
        if (!entry["records"].isArray())
            return nullptr;
        vertices.push_back(readEntry(entry));
    }
    addMereNeighbors(vertices);
    bringCoordinatorToFront(vertices);

    Edges edges(vertices.size());
    DrawEdges drawEdges(vertices.size());
    const auto attract = [&](size_t a, size_t b) {
        edges[a].insert(b);
        edges[b].insert(a);
    };
    for (size_t i = 0; i < vertices.size(); ++i) {
        for (const NeighborRecord &record : std::as_const(vertices[i].neighbors)) {
            // Never -1 here, because `addMereNeighbors` has added a vertex for each reported id.
            const auto j = size_t(findVertexIndex(record.id, vertices));
            if (j == i)
                continue;
            attract(i, j);
            // If a vertex reports the same neighbor twice, the last record is drawn. Likewise, the
            // last report about a device decides its type.
            drawEdges[i][j] = record;
            vertices[j].reportedType = record.type;
        }
        // Nothing else would keep a silent device from drifting away.
        if (i != ANCHOR && vertices[i].neighbors.isEmpty() && !isListedByAnother(vertices[i], vertices))
            attract(i, ANCHOR);
    }

    // Comes after the loop so that it overrides whatever type the neighbors reported for the
    // anchor.
    if (!vertices.empty())
        vertices[ANCHOR].reportedType = Vertex::Coordinator;
    placeOnCircle(vertices);
    return std::make_unique<Graph>(std::move(vertices), std::move(edges), std::move(drawEdges));
}

qsizetype Graph::findVertexIndex(const QString &id, const std::vector<Vertex> &vertices)
{
    const auto vertex = std::ranges::find(vertices, id, &Vertex::id);
    return vertex == vertices.end() ? -1 : vertex - vertices.begin();
}
