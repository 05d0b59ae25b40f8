#pragma once
// Where the cook has to stand to use something in the restaurant. Stations act on whoever
// stands in a trigger volume wired (in the level data) to one of their handlers, so the
// place for a station is that volume: found by reading the triggers' call lists, never by
// calling anything. The spot is a point on the navigation mesh inside the volume, with a
// margin so that the cook's body is well inside it.
#include <glm/glm.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/WorldShape.h"

namespace bistro::platform {
class Application;
class Collider;
class Component;
class SceneObject;
}  // namespace bistro::platform

namespace bistro::autoplay {

struct Spot {
    glm::vec3 point{0.0f};  // where to walk (on the mesh when there is one)
    platform::Aabb volume;  // the trigger's world box; empty (min == max) without a trigger
    bool hasVolume = false;
};

class Spots {
public:
    explicit Spots(platform::Application& app) : app_(app) {}

    // Re-reads the scene's trigger volumes and forgets every spot found so far (after a
    // scene load or an unlock, when volumes and the mesh change).
    void Rescan();

    // The spot of the first candidate that is a trigger or has one wired to it (directly,
    // or to a component on its object), nearest to `from` within the volume. Without any wired
    // trigger: the smallest volume over the first candidate (a pile on a table is collected
    // from the table's volume), else the candidate's own position taken to the mesh.
    std::optional<Spot> For(const std::vector<const platform::Component*>& candidates,
                            glm::vec3 from);

    // The world box of the trigger wired to the first candidate that has one (as For finds
    // it); none without a wired trigger. Leaves the spots found so far as they are.
    std::optional<platform::Aabb> WiredVolume(
        const std::vector<const platform::Component*>& candidates);

    // Whether a body with world box `body` is inside the spot's volume (its centre over the
    // volume's footprint and overlapping it); without a volume, within 0.6 m of the point.
    static bool Inside(const Spot& spot, const platform::Aabb& body);

private:
    struct Trigger {
        platform::Ref<platform::Component> source;  // the trigger component itself
        platform::Ref<platform::Collider> collider;
        std::vector<platform::Ref<platform::Component>> components;
        std::vector<platform::Ref<platform::SceneObject>> objects;
    };
    template <class T>
    void Collect();
    const Trigger* WiredTo(const platform::Component* c) const;
    std::optional<Spot> InVolume(const Trigger& t, glm::vec3 from) const;

    platform::Application& app_;
    std::vector<Trigger> triggers_;
    bool scanned_ = false;
    // Spot points by trigger collider: the volume does not move, only `from` changes, and
    // nearest-to-`from` matters little once found.
    std::unordered_map<const platform::Collider*, Spot> cache_;
};

}  // namespace bistro::autoplay
