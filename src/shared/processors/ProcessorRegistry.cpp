#include "shared/processors/ProcessorRegistry.h"

#include "shared/processors/DeviceVersionInfoValueProcessor.h"
#include "shared/processors/ProcessorTable.h"

namespace {

const ProcessorTable &table()
{
    static const ProcessorTable ALL = [] {
        ProcessorTable all{PROCESSOR(DeviceVersionInfoValueProcessor)};
        for (const auto family : {zigbeeProcessors, energyProcessors, insteonProcessors, x10Processors,
                                  ioProcessors, irrigationProcessors, networkProcessors}) {
            all.insert(family());
        }
        return all;
    }();
    return ALL;
}

} // namespace

std::unique_ptr<ValueProcessor> ProcessorRegistry::create(const ProcessorModel &model,
                                                          ProcessorHost &component)
{
    const ProcessorFactory factory = table().value(model.type);
    return factory ? factory(model, component) : nullptr;
}

QStringList ProcessorRegistry::types()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}
