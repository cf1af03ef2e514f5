#pragma once

#include "qkFramework/BusinessObjects/Types.h"

/// A cluster command for a node, or a reply or report from it.
struct ClusterObject
{
    quint32 deviceAddress = 0; ///< `UNSET` marks a local frame, which is never sent.
    quint32 mode = 0;
    quint32 endPoint = 0;
    quint32 clusterID = 0;
    quint32 cmdID = 0;
    quint32 status = 0;
    Bytes payload;
    bool initiated = false;

    bool operator==(const ClusterObject &) const = default;
};
