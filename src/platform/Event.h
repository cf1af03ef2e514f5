#pragma once

#include <string_view>

/// Names an event and fixes the type of its payload; `Event<>` carries none.
///
///     static constexpr Event<ClusterObject> CLUSTER_DATA_ARRIVED{"clusterDataArrived"};
template<typename Payload = void>
struct Event
{
    std::string_view type;
};
