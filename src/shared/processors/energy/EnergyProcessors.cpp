#include "shared/processors/ProcessorTable.h"

ProcessorTable energyProcessors()
{
    return {};
}
