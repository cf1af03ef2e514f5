#pragma once

struct Device;
class ModelCatalog;

/// Trims the device's model id, and gives it a name and its model's picture where it has none. Without
/// a catalog no model is known. A device whose model id is null is left alone.
void applyModelDefaults(Device &device, ModelCatalog *catalog);
