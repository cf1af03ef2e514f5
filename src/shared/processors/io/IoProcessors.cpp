#include "shared/processors/ProcessorTable.h"

ProcessorTable ioProcessors()
{
    return {};
}
