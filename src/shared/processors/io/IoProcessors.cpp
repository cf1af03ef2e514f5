#include "shared/processors/ProcessorTable.h"
#include "shared/processors/io/QKIO_ConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_IOConfigurationValueProcessor.h"
#include "shared/processors/io/QKIO_InputValueProcessor.h"
#include "shared/processors/io/QKIO_OutputValueProcessor.h"
#include "shared/processors/io/QKIO_X10ConfigurationValueProcessor.h"

ProcessorTable ioProcessors()
{
    return {
        PROCESSOR(QKIOValueProcessor),
        PROCESSOR(QKIO_ConfigurationValueProcessor),
        PROCESSOR(QKIO_IOConfigurationValueProcessor),
        PROCESSOR(QKIO_InputValueProcessor),
        PROCESSOR(QKIO_OutputValueProcessor),
        PROCESSOR(QKIO_X10ConfigurationValueProcessor),
    };
}
