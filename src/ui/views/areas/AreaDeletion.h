#pragma once

#include "qkFramework/BusinessObjects/Area.h"
#include "ui/components/BoundedWait.h"

#include <QObject>

/// Has the gateway remove an area, and tells the user the outcome as the area list shows it.
class AreaDeletion : public QObject
{
public:
    /// The caller must have the area list read again right after.
    void start(const Area &area);

private:
    void onAreasArrived(const QList<Area> &areas);
    void finish(const QString &outcome);

    int m_areaId = UNSAVED_ID;
    int m_listsWithArea = 0;
    BoundedWait m_wait;
};
