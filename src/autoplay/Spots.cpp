/*
 * Finds where the cook has to stand to set off a given component. Rescan gathers the trigger
 * volumes and what their events call, and the lookups match candidates against that list. For
 * tries the surest answer first: a volume wired to a candidate, then the smallest volume over the
 * first one, then a point near it. The lookups scan by themselves on first use, but triggers added
 * later are found only after another Rescan, which also empties the cache of spots.
 */
#include "autoplay/Spots.h"

#include <algorithm>

#include "characters/player/PlayerItemHolderTrigger.h"
#include "characters/player/PlayerTrigger.h"
#include "items/HumanoidItemHolderTrigger.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/physics/Collider.h"
#include "staff/StaffItemHolderTrigger.h"

namespace bistro::autoplay {

using namespace bistro::platform;

namespace {

constexpr int kGrid = 7;  // sample points per side of a volume's footprint

// A call is filed under its component if it has one, and under its object only otherwise. The
// lists stay apart because WiredTo gives an exact component match precedence.
template <class L>
void AddTargets(const L& list, std::vector<Ref<Component>>& components,
                std::vector<Ref<SceneObject>>& objects) {
    for (const WiredCall& c : list.calls) {
        if (c.component) {
            components.push_back(c.component);
        } else if (c.object) {
            objects.push_back(c.object);
        }
    }
}

}  // namespace

template <class T>
void Spots::Collect() {
    for (T* t : app_.FindObjectsOfType<T>(true)) {
        Collider* collider = t->sceneObject().template GetComponent<Collider>();
        // Only trigger colliders count. Whether the volume is active is not recorded here but
        // checked at lookup, so the list need not be rebuilt when one is switched on or off.
        if (!collider || !collider->isTrigger) continue;
        Trigger tr;
        tr.source = Ref<Component>(t);
        tr.collider = Ref<Collider>(collider);
        AddTargets(t->onEnter, tr.components, tr.objects);
        AddTargets(t->onStay, tr.components, tr.objects);
        AddTargets(t->onExit, tr.components, tr.objects);
        triggers_.push_back(std::move(tr));
    }
}

void Spots::Rescan() {
    triggers_.clear();
    cache_.clear();
    Collect<characters::PlayerTrigger>();
    Collect<characters::PlayerItemHolderTrigger>();
    Collect<items::HumanoidItemHolderTrigger>();
    Collect<staff::StaffItemHolderTrigger>();
    scanned_ = true;
}

// The result points into the trigger list, so it is valid only until the next Rescan. A candidate
// that is itself a listed trigger is matched at once, before any wiring is looked at.
const Spots::Trigger* Spots::WiredTo(const Component* c) const {
    const SceneObject* owner = &c->sceneObject();
    for (const Trigger& t : triggers_) {
        if (t.source.Get() == c) return &t;
    }
    // A call to the candidate itself beats one to a neighbour on its object.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Trigger& t : triggers_) {
            const Collider* col = t.collider.Get();
            if (!col || !col->sceneObject().activeInHierarchy() || !col->enabled()) continue;
            for (const Ref<Component>& target : t.components) {
                const Component* tc = target.Get();
                if (!tc) continue;
                if (pass == 0 ? tc == c : &tc->sceneObject() == owner) return &t;
            }
            // A call to an object names no component, so it can only count in the looser second
            // pass.
            if (pass == 1) {
                for (const Ref<SceneObject>& o : t.objects) {
                    if (o.Get() == owner) return &t;
                }
            }
        }
    }
    return nullptr;
}

// Tries a grid of floor points and keeps the reachable one nearest to the given position, measured
// on the floor plane.
std::optional<Spot> Spots::InVolume(const Trigger& t, glm::vec3 from) const {
    const Collider* col = t.collider.Get();
    if (!col) return std::nullopt;
    const Aabb box = col->bounds();
    const glm::vec3 size = box.max - box.min;
    // The margin is 0.3 m, or a quarter of the side where that is less: a volume 0.8 m wide keeps
    // 0.2 m clear on each side, which leaves its middle half usable.
    const float marginX = std::min(0.3f, 0.25f * size.x), marginZ = std::min(0.3f, 0.25f * size.z);
    // The floor under the volume: its lowest point, which stands on or just above the floor.
    const float y = box.min.y;
    std::optional<Spot> best;
    float bestDistance = 1e30f;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            // Points sit at the middle of the grid's cells, not on the box's edge: on a side of
            // 2.8 m they run from 0.2 m to 2.6 m in steps of 0.4 m.
            const float fx = (static_cast<float>(i) + 0.5f) / kGrid,
                        fz = (static_cast<float>(j) + 0.5f) / kGrid;
            const glm::vec3 p(box.min.x + size.x * fx, y, box.min.z + size.z * fz);
            const std::optional<NavMeshHit> hit =
                NavMeshQuery::SamplePosition(app_, p, 0.5f + size.y);
            if (!hit) continue;
            const glm::vec3 q = hit->position;
            // The mesh search may move a point sideways, so the position it found is tested and
            // not the one asked for. Near the edge the walk could end with the body's centre
            // outside, which Inside would refuse.
            if (q.x < box.min.x + marginX || q.x > box.max.x - marginX ||
                q.z < box.min.z + marginZ || q.z > box.max.z - marginZ)
                continue;
            const float d = glm::length(glm::vec2(q.x - from.x, q.z - from.z));
            if (d < bestDistance) {
                bestDistance = d;
                best = Spot{q, box, true};
            }
        }
    }
    if (!best) {
        // No mesh under it, or a volume too thin for the margin: its middle.
        best = Spot{glm::vec3((box.min.x + box.max.x) * 0.5f, y, (box.min.z + box.max.z) * 0.5f),
                    box, true};
    }
    return best;
}

// Unlike For, this has no fallback: the first wired candidate decides, and with none wired the
// result is empty.
std::optional<Aabb> Spots::WiredVolume(const std::vector<const Component*>& candidates) {
    if (!scanned_) Rescan();
    for (const Component* c : candidates) {
        if (!c) continue;
        if (const Trigger* t = WiredTo(c)) {
            const Collider* col = t->collider.Get();
            if (!col) return std::nullopt;
            return col->bounds();
        }
    }
    return std::nullopt;
}

std::optional<Spot> Spots::For(const std::vector<const Component*>& candidates, glm::vec3 from) {
    if (!scanned_) Rescan();
    for (const Component* c : candidates) {
        if (!c) continue;
        if (const Trigger* t = WiredTo(c)) {
            const Collider* key = t->collider.Get();
            // One spot is kept per collider. It was picked for the position of the first call, and
            // later calls get the same point wherever they come from.
            if (auto it = cache_.find(key); it != cache_.end()) return it->second;
            std::optional<Spot> s = InVolume(*t, from);
            if (s) cache_.emplace(key, *s);
            return s;
        }
    }
    // Nothing wired: the smallest volume over the first candidate (a pile on a table is
    // collected from the table's volume).
    for (const Component* c : candidates) {
        if (!c) continue;
        const glm::vec3 p = c->transform().position();
        const Trigger* best = nullptr;
        float bestArea = 1e30f;
        for (const Trigger& t : triggers_) {
            const Collider* col = t.collider.Get();
            if (!col || !col->sceneObject().activeInHierarchy() || !col->enabled()) continue;
            const Aabb b = col->bounds();
            if (p.x < b.min.x || p.x > b.max.x || p.z < b.min.z || p.z > b.max.z) continue;
            // Where volumes overlap the tighter one wins: 1.5 by 1 m (1.5) beats a surrounding 4
            // by 3 m (12). Height plays no part in the test.
            const float area = (b.max.x - b.min.x) * (b.max.z - b.min.z);
            if (area < bestArea) {
                bestArea = area;
                best = &t;
            }
        }
        if (best) {
            const Collider* key = best->collider.Get();
            if (auto it = cache_.find(key); it != cache_.end()) return it->second;
            std::optional<Spot> s = InVolume(*best, from);
            if (s) cache_.emplace(key, *s);
            return s;
        }
        // Only the first candidate that is not null is tried; the rest are not looked at here.
        break;
    }
    for (const Component* c : candidates) {
        if (!c) continue;
        const glm::vec3 p = c->transform().position();
        const std::optional<NavMeshHit> hit = NavMeshQuery::SamplePosition(app_, p, 3.0f);
        // A spot without a volume makes Inside go by distance to the point instead of by a box.
        return Spot{hit ? hit->position : p, Aabb{}, false};
    }
    return std::nullopt;
}

// The body's centre must be over the footprint; touching the volume is not enough. With a volume
// from x = 0 to 2, a body centred at 2.1 is outside even if it overlaps. Height counts only
// through the overlap test.
bool Spots::Inside(const Spot& spot, const Aabb& body) {
    const glm::vec3 c = (body.min + body.max) * 0.5f;
    if (!spot.hasVolume)
        return glm::length(glm::vec2(c.x - spot.point.x, c.z - spot.point.z)) <= 0.6f;
    return c.x >= spot.volume.min.x && c.x <= spot.volume.max.x && c.z >= spot.volume.min.z &&
           c.z <= spot.volume.max.z && body.Overlaps(spot.volume);
}

}  // namespace bistro::autoplay
