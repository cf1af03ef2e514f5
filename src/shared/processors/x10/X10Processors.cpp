/*
 * Builds the table of the two X10 processors, one for dimmers and one for relays.
 */
#include "shared/processors/ProcessorTable.h"
#include "shared/processors/x10/X10DimmerValueProcessor.h"
#include "shared/processors/x10/X10RelayValueProcessor.h"

ProcessorTable x10Processors()
{
    return {
        PROCESSOR(X10DimmerValueProcessor),
        PROCESSOR(X10RelayValueProcessor),
    };
}
