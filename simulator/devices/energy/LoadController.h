#pragma once

#include "simulator/devices/energy/Metered.h"
#include "simulator/devices/zigbee/Switch.h"

namespace sim {

/// Two metered loads that the utility may shed, on endpoints 1 and 2. As the windings of a two-speed motor
/// they also have a level: the first alone is low, the second is high.
class LoadController : public Metered<Switch>
{
public:
    static constexpr Attribute SECOND_LOAD = ON_OFF.on(2);
    static constexpr Attribute LEVEL{0x0008, 0x0000, DataType::UInt8};

    static constexpr Attribute OPTED_OUT{0x0701, 0xFFF0, DataType::UInt8, 1, true};
    static constexpr Attribute EVENT_STATUS{0x0701, 0xFFF1, DataType::UInt8, 1, true};

    static constexpr Attribute CENTIAMPS{METERING, 0x00F0, DataType::UInt16, 1, true};
    static constexpr Attribute CENTIVOLTS{METERING, 0x00F1, DataType::UInt16, 1, true};
    static constexpr Attribute CALIBRATION{METERING, 0x03F0, DataType::UInt8, 1, true};
    static constexpr Attribute HIGH_TO_LOW{METERING, 0x03F2, DataType::UInt16, 1, true};
    static constexpr Attribute LOW_TO_HIGH{METERING, 0x03F3, DataType::UInt16, 1, true};

    LoadController();

    /// A demand response event begins, and sheds both loads unless the user has opted out; or it ends.
    void setEventInProgress(bool inProgress);

    void recallScene(quint8 endpoint, const Bytes &state) override;
    void leaveScene(quint8 endpoint) override;

protected:
    bool obey(const Frame &frame) override;
    void changed(const Attribute &attribute) override;

private:
    void setLevel(quint8 level);
    bool switchSecondLoad(quint8 command);
};

} // namespace sim
