/*
 * Gathers the energy value processors into one table, so that code elsewhere can get at them
 * without including their headers.
 */
#include "shared/processors/ProcessorTable.h"
#include "shared/processors/energy/ActivePowerValueProcessor.h"
#include "shared/processors/energy/CalibrationValueProcessor.h"
#include "shared/processors/energy/CurrentValueProcessor.h"
#include "shared/processors/energy/EVInfoValueProcessor.h"
#include "shared/processors/energy/EVStatusValueProcessor.h"
#include "shared/processors/energy/EventParticipationValueProcessor.h"
#include "shared/processors/energy/PowerValueProcessor.h"
#include "shared/processors/energy/SummationValueProcessor.h"
#include "shared/processors/energy/UtilityMeter_MessagesValueProcessor.h"
#include "shared/processors/energy/UtilityMeter_PowerValueProcessor.h"
#include "shared/processors/energy/UtilityMeter_PriceValueProcessor.h"

// A new energy processor needs both its header above and an entry here. `CurrentValueProcessor`
// has its own entry beside `PowerValueProcessor`, although it derives from it.
// `ThresholdProcessor` has none, as it serves here as a base class. The entries are sorted by
// name.
ProcessorTable energyProcessors()
{
    return {
        PROCESSOR(ActivePowerValueProcessor),
        PROCESSOR(CalibrationValueProcessor),
        PROCESSOR(CurrentValueProcessor),
        PROCESSOR(EVInfoValueProcessor),
        PROCESSOR(EVStatusValueProcessor),
        PROCESSOR(EventParticipationValueProcessor),
        PROCESSOR(PowerValueProcessor),
        PROCESSOR(SummationValueProcessor),
        PROCESSOR(UtilityMeter_MessagesValueProcessor),
        PROCESSOR(UtilityMeter_PowerValueProcessor),
        PROCESSOR(UtilityMeter_PriceValueProcessor),
    };
}
