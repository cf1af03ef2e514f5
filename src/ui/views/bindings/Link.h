#pragma once

#include "qkFramework/BusinessObjects/BindingObject.h"
#include "qkFramework/BusinessObjects/Device.h"

/// One row of the bindings view: from an endpoint and cluster of its device to an endpoint of another.
struct Link
{
    int id = 0;
    QString name; ///< Of the model's binding item; empty when it has none for the endpoint and cluster.
    quint32 end_point = 0;
    quint32 cluster_id = 0;
    std::optional<Device> target;
    quint32 target_end_point = 0;
    /// As read from the gateway, with both short addresses filled in. The user's changes leave it alone.
    std::optional<BindingObject> binding_object;

    /// The row, as it is now, shows that binding.
    bool shows(const BindingObject &binding) const
    {
        return target && target->deviceAddress == binding.dstDeviceAddress
               && target_end_point == binding.dstEndPoint && end_point == binding.srcEndPoint
               && cluster_id == binding.clusterID;
    }

    /// There is something to bind.
    bool isChanged() const { return target && !(binding_object && shows(*binding_object)); }
};
