#include "shared/processors/ProcessorTable.h"

ProcessorTable irrigationProcessors()
{
    return {};
}
