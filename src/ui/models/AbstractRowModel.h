/*
 * Gives list models a `count` that QML can bind to, and announces its changes from the model's own
 * row signals.
 */
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The type under which a `RowModel` is a property.
class AbstractRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views own their lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    AbstractRowModel()
    {
        // Moves and data changes keep the number of rows, so they aren't connected.
        connect(this, &AbstractRowModel::rowsInserted, this, &AbstractRowModel::countChanged);
        connect(this, &AbstractRowModel::rowsRemoved, this, &AbstractRowModel::countChanged);
    }
};
