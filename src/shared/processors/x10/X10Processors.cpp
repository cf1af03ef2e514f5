#include "shared/processors/ProcessorTable.h"

ProcessorTable x10Processors()
{
    return {};
}
