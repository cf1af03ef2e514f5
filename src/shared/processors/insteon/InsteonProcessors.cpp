#include "shared/processors/ProcessorTable.h"

ProcessorTable insteonProcessors()
{
    return {};
}
