#pragma once

namespace sim {

class Gateway;

/// The wizards of the sample home, whose devices must be there. They start today.
void installSampleWizards(Gateway &gateway);

} // namespace sim
