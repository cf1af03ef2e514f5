#pragma once

#include <QList>
#include <QString>

/// The devices that are registered with a Smart Energy coordinator.
struct RegisterTable
{
    struct Entry
    {
        QString ieee;
        QString key;

        bool operator==(const Entry &) const = default;
    };

    QList<Entry> keys;

    bool operator==(const RegisterTable &) const = default;
};
