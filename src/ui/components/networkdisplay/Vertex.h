#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>

/// What a device reports about one of its neighbours.
struct NeighborRecord
{
    enum Relationship { Parent, Child, Sibling, Unrelated, Unknown };

    QString id;
    QString address;
    Relationship relationship = Unknown; ///< What the neighbour is to the reporter.
    QString link_quality;
    int type = 0;

    bool operator==(const NeighborRecord &) const = default;
};

/// One device of the topology graph, shown as a disc around `position`.
struct Vertex
{
    static constexpr double RADIUS = 45;
    static constexpr double BORDER_WIDTH = 2;

    enum DeviceType { Coordinator, Router, EndDevice };

    struct Colors
    {
        QRgb border = 0;
        QRgb fill = 0;
        QRgb text = 0x000000;

        bool operator==(const Colors &) const = default;
    };

    static Colors colorsOf(std::optional<int> type);

    int Type() const { return reportedType.value_or(Coordinator); }
    QString devIdLabel() const;
    QString netIdLabel() const;

    QString id;      ///< The device's address in the gateway's device list.
    QString address; ///< Its address in the radio network.
    QString name = "Device name";
    std::optional<int> reportedType; ///< None when no neighbour has named the device.
    QList<NeighborRecord> neighbors;

    QPointF position;
    QPointF velocity;
    QPointF net_force;
    bool isDragged = false;
    bool isSelected = false;
};
