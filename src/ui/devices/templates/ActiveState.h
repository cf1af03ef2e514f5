#pragma once

#include "shared/templates/Tmpl_ComponentTemplate.h"

/// The state of the first processor that claims the condition or effect that `control` edits. That
/// processor's name is put in `processorName`, which stays as it is when none does.
std::optional<RecordState> findActiveState(const Tmpl_ComponentTemplate &control, QString &processorName);
