#pragma once

#include "ui/components/networkdisplay/Vertex.h"

#include <QLineF>
#include <QPolygonF>

/// The picture of one neighbour record, in graph coordinates: a curve from the reporter to the neighbour
/// that carries the link quality and, between a parent and its child, a straight line.
struct LinkShape
{
    static constexpr QRgb PARENT_COLOR = 0x000000;
    static constexpr QRgb QUALITY_COLOR = 0x62CD25;
    static constexpr double DIMMED = 0.1;

    struct Arrowhead
    {
        QPointF tip;
        double rotation = 0; ///< Degrees, clockwise from pointing up.

        QPolygonF triangle() const;
    };

    struct ParentLink
    {
        QLineF line;
        Arrowhead head; ///< Points into the parent.
    };

    /// None for a relationship that isn't drawn.
    static std::optional<LinkShape> between(QPointF reporter, QPointF neighbor, const NeighborRecord &record);

    /// Where the line from `centre` toward `target` leaves the disc around `centre`.
    static QPointF calcIntersection(QPointF centre, QPointF target);
    /// The arrowhead that points from `source` into the disc around `centre`.
    static Arrowhead drawEnd(QPointF centre, QPointF source);

    /// The point of the curve at `t`, from 0 at the reporter to 1 at the neighbour.
    QPointF curvePoint(double t) const;

    std::optional<ParentLink> parentLink;
    QPointF start;
    QPointF control;
    QPointF end;
    Arrowhead head; ///< Points into the reporter.
    QString text;
    QPointF textCentre;
    double opacity = 1;
};
