/*
 * Turns the tagged colliders of a scene into a navigation mesh, changing the current mesh in place
 * where possible and building a new one otherwise. Enabling the surface registers it with the
 * NavigationSystem, and disabling or destroying it takes it out again. A build tells that system
 * about its outcome only while the surface is registered and something changed.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Collider.h"

namespace bistro::platform {

namespace {

// Climbs from the object itself to the root. A disabled tag is passed over, so a parent's enabled
// tag can still decide.
const NavMeshSourceTag* NearestTag(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const NavMeshSourceTag* tag : t->sceneObject().GetComponents<NavMeshSourceTag>()) {
            if (tag->isActiveAndEnabled()) return tag;
        }
    }
    return nullptr;
}

std::vector<NavBuildSource> CollectSources(const Scene& scene) {
    std::vector<NavBuildSource> out;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyQueued()) continue;
        const NavMeshSourceTag* tag = nullptr;
        bool looked = false;
        for (const auto& component : object->components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->isActiveAndEnabled() || collider->isTrigger) continue;
            // The climb waits for the first collider that counts, and its result then serves the
            // object's other colliders too.
            if (!looked) {
                tag = NearestTag(*object);
                looked = true;
            }
            if (!tag) break;
            out.push_back({collider->worldShape(), tag->walkable});
        }
    }
    return out;
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

bool NavMeshSurface::BuildNavMesh() {
    // Cleared before the work, so this build also answers a pending request, and a failed one is
    // not repeated until someone asks again.
    buildRequested_ = false;
    ++buildCount_;
    NavBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentClimb = agentClimb;
    settings.agentSlope = agentSlope;
    settings.cellSize = cellSize;
    settings.cellHeight = cellHeight;
    settings.sampleDistance = sampleDistance;
    const std::vector<NavBuildSource> sources = CollectSources(sceneObject().scene());
    // A layout change (a table unlocked) redoes only the tiles it touches.
    bool changed = true;
    std::optional<int> updated;
    if (mesh_) updated = NavMeshBuilder::Update(*mesh_, sources, settings);
    // Tests whether there is a value, not the number: 0 means the mesh is already up to date and
    // the system is not told, while empty leads to the full build.
    if (updated) {
        changed = *updated > 0;
    } else {
        auto built = NavMeshBuilder::Build(sources, settings);
        if (built) {
            mesh_ = std::move(built.value());
        } else {
            Log::Warning("navigation surface '{}' has no mesh: {}", sceneObject().name(),
                         built.error());
            // The old mesh no longer matches the sources, so it is let go rather than kept.
            // changed is still true here, so a registered surface reports the loss as well.
            mesh_.reset();
        }
    }
    if (registered_ && changed) NavigationSystem::Of(app()).SurfaceBuilt(*this);
    return mesh_ != nullptr;
}

int NavMeshSurface::polygonCount() const {
    return mesh_ ? mesh_->polygonCount() : 0;
}

std::optional<Aabb> NavMeshSurface::meshBounds() const {
    if (!mesh_) return std::nullopt;
    return mesh_->bounds();
}

void NavMeshSurface::OnEnabled() {
    NavigationSystem::Of(app()).Register(*this);
}

void NavMeshSurface::OnFirstActivated() {
    if (buildOnStart) BuildNavMesh();
}

void NavMeshSurface::OnDisabled() {
    // The system may be absent here, in which case there is nothing to leave.
    if (NavigationSystem* s = app().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

void NavMeshSurface::OnDestroyed() {
    if (NavigationSystem* s = app().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

}  // namespace bistro::platform
