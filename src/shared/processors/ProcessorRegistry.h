#pragma once

#include "shared/processors/ValueProcessor.h"

#include <QStringList>

#include <memory>

/// Makes value processors by the class names that the model reference uses.
namespace ProcessorRegistry {

/// Null when `model.type` names no processor.
std::unique_ptr<ValueProcessor> create(const ProcessorModel &model, ProcessorHost &component);

QStringList types();

} // namespace ProcessorRegistry
