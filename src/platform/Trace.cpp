/*
 * Defines the console trace's category, which logging rules address as "vellune".
 */
#include "platform/Trace.h"

Q_LOGGING_CATEGORY(trace, "vellune")
