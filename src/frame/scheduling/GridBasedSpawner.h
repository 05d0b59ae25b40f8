/*
 * Walks a three-axis grid and instantiates one randomly picked template per cell under the
 * spawner's own transform. The timing value selects the lifecycle hook that calls SpawnAll, which
 * is also exposed as a reflected method. SpawnAll works out the positions, SpawnOne makes each
 * copy, and the results gather in Spawned before AllSpawned is raised. The base is generic over
 * what is copied, an object or a component type.
 */
#pragma once
// Fills a box with copies of its templates, one per grid cell, for scenery. The box runs
// from minPos to maxPos; each copy sits at its cell's corner plus a random offset (in cell
// units, per axis) and faces its template's way, turned half a turn per unit of x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

enum class GridBasedSpawnerTiming { created = 0, firstActivated = 1 };

}  // namespace bistro::frame

namespace bistro::platform {
// Names the timing values for reflection. The specialisation has to sit in the platform namespace,
// where the primary template lives.
template <>
struct EnumNames<frame::GridBasedSpawnerTiming> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, frame::GridBasedSpawnerTiming>> Values() {
        return {{"created", frame::GridBasedSpawnerTiming::created},
                {"firstActivated", frame::GridBasedSpawnerTiming::firstActivated}};
    }
};
}  // namespace bistro::platform

namespace bistro::frame {

template <class T>
class GridBasedSpawnerBase : public platform::Component {
public:
    using TimingEnum = GridBasedSpawnerTiming;

    platform::Event<GridBasedSpawnerBase&> AllSpawned;
    TimingEnum timing = TimingEnum::firstActivated;
    std::vector<platform::Ref<T>> templates;
    glm::ivec3 gridSize{1, 1, 1};  // cells per axis [Limit: >= 0]
    // cells [Limit: x <= y]
    glm::vec2 offsetRange{0.0f, 0.0f};  // (min, max) of each axis's offset, in cells
    platform::Ref<platform::SceneObject> minPos;
    platform::Ref<platform::SceneObject> maxPos;
    // SpawnAll appends here without clearing, so a second call adds another gridful after the
    // first.
    std::vector<platform::Ref<T>> Spawned;

    void OnCreated() override {
        if (timing == TimingEnum::created) SpawnAll();
    }
    void OnFirstActivated() override {
        if (timing == TimingEnum::firstActivated) SpawnAll();
    }

    void SpawnAll() {
        platform::SceneObject* lo = minPos.Get();
        platform::SceneObject* hi = maxPos.Get();
        // Without minPos the grid starts at the spawner itself; unless both ends are set, a cell
        // is one unit along each axis.
        const glm::vec3 origin = lo ? lo->transform().position() : transform().position();
        glm::vec3 cell(1.0f);
        // A zero in gridSize makes this division non-finite, but the loops then never reach the
        // body that uses the result.
        if (lo && hi) cell = (hi->transform().position() - origin) / glm::vec3(gridSize);
        platform::Random& random = app().random();
        for (int x = 0; x < gridSize.x; ++x) {
            for (int y = 0; y < gridSize.y; ++y) {
                for (int z = 0; z < gridSize.z; ++z) {
                    const glm::vec3 offset(random.Range(offsetRange.x, offsetRange.y),
                                           random.Range(offsetRange.x, offsetRange.y),
                                           random.Range(offsetRange.x, offsetRange.y));
                    // With minPos at x = 0, maxPos at x = 10 and 5 cells, cell.x is 2 and the
                    // corners lie at 0, 2, 4, 6 and 8. An offset of 0.5 puts the copy of cell 1 at
                    // 2 * (1 + 0.5) = 3.
                    const glm::vec3 position = origin + cell * (glm::vec3(x, y, z) + offset);
                    if (templates.empty()) continue;
                    const int pick = random.Range(0, static_cast<int>(templates.size()));
                    T* t = templates[static_cast<std::size_t>(pick)].Get();
                    // A template that no longer exists leaves its cell empty; no other one is
                    // picked in its place.
                    if (!t) continue;
                    if (T* copy = SpawnOne(*t, position)) Spawned.emplace_back(copy);
                }
            }
        }
        // Raised once per call, even when no copy was made.
        AllSpawned.Raise(*this);
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("timing", &GridBasedSpawnerBase::timing);
        b.Field("templates", &GridBasedSpawnerBase::templates);
        b.Field("gridSize", &GridBasedSpawnerBase::gridSize);
        b.Field("offsetRange", &GridBasedSpawnerBase::offsetRange);
        b.Field("minPos", &GridBasedSpawnerBase::minPos);
        b.Field("maxPos", &GridBasedSpawnerBase::maxPos);
        b.Method("SpawnAll", &GridBasedSpawnerBase::SpawnAll);
    }

private:
    static platform::SceneObject& ObjectOf(T& t) {
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            return t;
        } else {
            return t.sceneObject();
        }
    }

    T* SpawnOne(T& original, glm::vec3 position) {
        platform::SceneObject& source = ObjectOf(original);
        // The angle follows the final x, random offset included: 0.5 gives 90 degrees, 1 gives
        // 180, and 2 a full turn. Multiplied on the right below, it turns about the template's own
        // up axis.
        const glm::quat turn =
            platform::Math::AngleAxis(180.0f * position.x, glm::vec3(0.0f, 1.0f, 0.0f));
        const glm::quat rotation = source.transform().rotation() * turn;
        platform::SceneObject* copy = app().Instantiate(source, position, rotation, &transform());
        if (!copy) return nullptr;
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            return copy;
        } else {
            // Spawned then holds the copy's component, not its object; a null result is not added.
            return copy->template GetComponent<T>();
        }
    }
};

// The scenery kind: its templates are objects.
class GridBasedSpawner : public GridBasedSpawnerBase<platform::SceneObject> {
public:
    static constexpr const char* kClassName = "GridBasedSpawner";
};

}  // namespace bistro::frame
