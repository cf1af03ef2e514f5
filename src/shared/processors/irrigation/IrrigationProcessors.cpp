#include "shared/processors/ProcessorTable.h"
#include "shared/processors/irrigation/Pluvix16ValueProcessor.h"
#include "shared/processors/irrigation/QKFloraValueProcessor.h"

ProcessorTable irrigationProcessors()
{
    return {
        PROCESSOR(Pluvix16ValueProcessor),
        PROCESSOR(QKFloraValueProcessor),
    };
}
