/*
 * Computes the geometry of one reported link: a curve between the two disc rims, an arrowhead at
 * the reporter, a label, and a straight parent line where the record calls for one.
 */
#include "ui/components/networkdisplay/LinkShape.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

constexpr double DEGREES_PER_RADIAN = 57.29;

} // namespace

QPolygonF LinkShape::Arrowhead::triangle() const
{
    return QTransform::fromTranslate(tip.x(), tip.y())
        .rotate(rotation)
        .map(QPolygonF({{0, 0}, {4, 7}, {-4, 7}}));
}

std::optional<LinkShape> LinkShape::between(QPointF reporter, QPointF neighbor, const NeighborRecord &record)
{
    if (record.relationship == NeighborRecord::Unknown)
        return std::nullopt;

    // The curve bulges to the left, so that the two directions of a link lie apart.
    const QPointF middle = (reporter + neighbor) / 2;
    // From (0, 0) to (240, 0), `left` is (0, -120), the control point (120, -30) and the label's
    // centre (120, -20). Swapping the ends mirrors both to positive y.
    const QPointF half = neighbor - middle;
    const QPointF left(half.y(), -half.x());
    const QPointF control = middle + left / 4;

    LinkShape shape{
        .start = calcIntersection(reporter, control),
        .control = control,
        .end = calcIntersection(neighbor, control),
        .head = drawEnd(reporter, control),
        .text = record.link_quality,
        .textCentre = middle + left / 6,
    };
    // When one end reports `Parent` and the other `Child`, both heads land on the same vertex.
    if (record.relationship == NeighborRecord::Parent)
        shape.parentLink = {{reporter, neighbor}, drawEnd(neighbor, reporter)};
    else if (record.relationship == NeighborRecord::Child)
        shape.parentLink = {{reporter, neighbor}, drawEnd(reporter, neighbor)};
    return shape;
}

QPointF LinkShape::calcIntersection(QPointF centre, QPointF target)
{
    const double length = QLineF(centre, target).length();
    // Coinciding points have no direction, and dividing by their distance would fail.
    return qFuzzyIsNull(length) ? centre : centre + (target - centre) * (Vertex::RADIUS / length);
}

LinkShape::Arrowhead LinkShape::drawEnd(QPointF centre, QPointF source)
{
    const QPointF direction = centre - source;
    // The unrotated triangle points up, hence the quarter turn: a direction to the right has angle
    // 0 and needs 90 degrees.
    return {calcIntersection(centre, source),
            (std::atan2(direction.y(), direction.x()) + std::numbers::pi / 2) * DEGREES_PER_RADIAN};
}

QPointF LinkShape::curvePoint(double t) const
{
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}
