#pragma once
// Small readings of the scene that several chores share.
#include <glm/glm.hpp>
#include <vector>

namespace bistro::platform {
class Component;
class SceneObject;
}  // namespace bistro::platform

namespace bistro::items {
class IItemHolder;
class IItemInfo;
}  // namespace bistro::items

namespace bistro::autoplay {

class WorldView;

// The same item kind (the same asset, or equal ids); never for a missing kind.
bool SameKind(const items::IItemInfo* a, const items::IItemInfo* b);
// Distance over the floor, ignoring height.
inline float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
// Whether `o` is `ancestor` or lies under it.
bool IsUnder(const platform::SceneObject* o, const platform::SceneObject* ancestor);
// Usable items of `kind` in `h` (0 without a holder).
int ItemsOf(const items::IItemHolder* h, const items::IItemInfo* kind);
// Appends the transfers that move items in or out of `holder`: where to stand to use it.
void AddTransfersOf(const WorldView& view, const items::IItemHolder* holder,
                    std::vector<const platform::Component*>& out);

}  // namespace bistro::autoplay
