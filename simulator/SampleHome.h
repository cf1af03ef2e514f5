#pragma once

#include <QStringView>

namespace sim {

class Gateway;

constexpr QStringView SAMPLE_PIN = u"1234";
constexpr QStringView SAMPLE_GATEWAY_ID = u"00A1B2C3D4E5";
constexpr QStringView SAMPLE_RECOVERY_MAIL = u"sam.rivera@example.com";
constexpr quint16 SAMPLE_COORDINATOR = 1;

/// Furnishes an empty gateway with the home that the demonstration and the journeys run on. Find its
/// devices by name: their addresses move when one is added.
void installSampleHome(Gateway &gateway);

} // namespace sim
