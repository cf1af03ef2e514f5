#pragma once

#include <QString>

/// The state of one watering zone of an irrigation controller.
struct Zone
{
    int zoneID = 0; ///< Counted from 1.
    quint32 zoneDeviceAddress = 0;
    quint32 zoneEndPoint = 0;
    QString zoneName;
    QString zoneStatusDescription;
    bool zoneStatus = false; ///< The zone is watering.
    int zoneCounter = 0;
    bool zoneBusy = false;
    QString zoneProgramTimer;
    bool zonePumpControl = false;
    bool zoneLoadedData = false;

    bool operator==(const Zone &) const = default;
};
