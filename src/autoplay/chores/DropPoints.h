#pragma once
// Where the cook gets rid of what it carries: a dish washer that takes plates, a trash can.
#include <vector>

namespace bistro::platform {
class Component;
}  // namespace bistro::platform

namespace bistro::kitchen {
class DishWasher;
class TrashCan;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

class WorldView;

// A drop point and where to stand to drop something there, best first: a transfer into
// its holder, the point itself, its holder. A chore there is about the first of them.
template <class P>
struct DropPoint {
    P* point = nullptr;
    std::vector<const platform::Component*> standAt;
};

// The first washer (scene order) with room; no point without one.
DropPoint<kitchen::DishWasher> PlateDrop(const WorldView& view);
// The first trash can (scene order); no point without one.
DropPoint<kitchen::TrashCan> TrashDrop(const WorldView& view);

}  // namespace bistro::autoplay
