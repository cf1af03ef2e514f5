#pragma once

namespace sim {

class Gateway;

// The scenes and the links of the sample home, whose devices must be there.
void installSampleScenes(Gateway &gateway);
void installSampleLinks(Gateway &gateway);

} // namespace sim
