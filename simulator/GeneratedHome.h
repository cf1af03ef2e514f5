#pragma once

namespace sim {

class Gateway;

struct HomeSize
{
    int devices = 0;
    int areas = 0;
    int wizards = 0;
    int scenes = 0;
};

/// Furnishes an empty gateway with a coordinator and a home of any size, the same one each time: switches
/// and dimmers in turn, dealt out over the areas, with two of them to each wizard and scene.
void installGeneratedHome(Gateway &gateway, const HomeSize &size);

} // namespace sim
