#pragma once

#include "shared/processors/ValueProcessor.h"

#include <QHash>

#include <memory>

using ProcessorFactory = std::unique_ptr<ValueProcessor> (*)(const ProcessorModel &, ProcessorHost &);

/// Factories by the class name that the model reference uses.
using ProcessorTable = QHash<QString, ProcessorFactory>;

template<typename Processor>
std::unique_ptr<ValueProcessor> makeProcessor(const ProcessorModel &model, ProcessorHost &component)
{
    return std::make_unique<Processor>(model, component);
}

/// A row of a `ProcessorTable`.
#define PROCESSOR(Class) std::pair<QString, ProcessorFactory>(#Class, &makeProcessor<Class>)

// Each family's folder lists its own processors.
ProcessorTable zigbeeProcessors();
ProcessorTable energyProcessors();
ProcessorTable insteonProcessors();
ProcessorTable x10Processors();
ProcessorTable ioProcessors();
ProcessorTable irrigationProcessors();
ProcessorTable networkProcessors();
