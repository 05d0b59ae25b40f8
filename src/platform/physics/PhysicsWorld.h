#pragma once
// The physics world of an Application: the registry of enabled colliders and rigid
// bodies, trigger detection at every fixed step, and world queries.
//
// A physics step (after the components' PhysicsStep hooks) moves the bodies by their
// velocities, brings the world shapes up to date, finds overlapping pairs (sort-and-sweep
// broadphase, exact shape tests), compares them with the previous step and only then
// dispatches OnTriggerEnter / OnTriggerStay / OnTriggerExit. Nothing is dispatched while
// pairs are being found, so a hook may enable, disable or destroy anything.
//
// A pair reports when at least one collider is a trigger, at least one has an attached
// RigidBody, neither body has detectCollisions off, the colliders belong to different
// bodies, and the layer matrix lets their layers collide. Enter comes in the first step
// of an overlap, Stay in every following step, Exit in the first step without it.
//
// Each notification goes to every live component on the collider's object and, when the
// collider's body sits on another object, on the body's object too, for both sides.
// Order per step: exits of pairs ended by a disabled collider, exits, enters, stays; within
// each, pairs in the order their colliders were enabled, the earlier collider's side first.
//
// A collider that is disabled ends its pairs: the other side receives an exit at the
// next dispatch and the disabled side receives nothing. A destroyed collider cannot wait
// for the next step, so the other side receives that exit while the collider is being
// destroyed (it is still readable inside the hook).
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/physics/BroadphaseSweep.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/WorldShape.h"

namespace bistro::platform {

class Collider;
class RigidBody;

class PhysicsWorld final : public FrameSystem {
public:
    static constexpr float kGravity = 9.81f;  // metres per second squared, down the y axis
    static constexpr int kLayerCount = 32;

    // The world the Application owns; it always has one.
    static PhysicsWorld& Of(Application& app);

    void OnPhysicsStep(float fixedDeltaTime) override { Step(fixedDeltaTime); }
    // One physics step of dt seconds: integrate, detect, dispatch.
    void Step(float dt);

    // Symmetric; every pair of layers collides until told otherwise. Layers are 0..31.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const;

    // Queries see the transforms as they stand at the call. A ray that starts inside a
    // collider does not hit that collider. direction need not be unit length (a zero
    // direction hits nothing); a bit per layer in layerMask; triggers only when asked.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      std::uint32_t layerMask = ~0u,
                                      bool hitTriggers = false) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       std::uint32_t layerMask = ~0u,
                                       bool hitTriggers = false) const;
    // Colliders touching the sphere, in the order they were enabled.
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                         std::uint32_t layerMask = ~0u,
                                         bool hitTriggers = false) const;

    std::size_t colliderCount() const { return entries_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    // Pairs found overlapping at the last step and not ended since.
    std::size_t overlapCount() const { return pairs_.size(); }

private:
    friend class Collider;
    friend class RigidBody;

    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t id = 0;
        // World shape cache, refreshed when the matrix or the local shape changes.
        mutable glm::mat4 matrix{0.0f};
        mutable LocalShape local;
        mutable WorldShape shape;
        mutable bool cached = false;
        mutable std::uint64_t poseChanges = 0;  // the transform's count when cached
        mutable bool finite = false;
        mutable bool warnedLayer = false;
        // Filled by each step's detection.
        RigidBody* body = nullptr;
        std::uint64_t bodyStep = 0;  // the step that resolved body
        // What body was resolved from: it stands while no body is enabled or disabled and
        // no parent changes.
        std::uint64_t bodyVersion = ~std::uint64_t{0};
        std::uint64_t bodyParents = ~std::uint64_t{0};
        int layer = 0;
        bool trigger = false;
    };
    // Both colliders are registered: unregistering a collider removes its pairs at once.
    struct Pair {
        std::uint64_t idA = 0, idB = 0;  // idA < idB
        Collider* a = nullptr;
        Collider* b = nullptr;
    };
    enum class EventKind : std::uint8_t { Enter, Stay, Exit };
    struct TriggerEvent {
        EventKind kind;
        std::uint64_t receiverId;
        Ref<Collider> receiver;
        Ref<Collider> other;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    void ColliderDestroyed(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    RigidBody* ResolveBody(const Collider& c) const;

    const WorldShape& SyncShape(const Entry& e) const;
    int LayerOf(const Entry& e) const;
    bool QueryAccepts(const Entry& e, std::uint32_t layerMask, bool hitTriggers) const;
    void Detect();
    void AddCandidate(std::size_t entry);
    void BuildEvents();
    void Dispatch(const std::vector<TriggerEvent>& events);
    void Deliver(const TriggerEvent& e, std::vector<Ref<Component>>& scratch);

    std::vector<Entry> entries_;
    std::vector<RigidBody*> bodies_;
    struct BodiesOnObject {
        RigidBody* first = nullptr;  // in component order
        int count = 0;
    };
    void RefreshBodiesOn(const SceneObject& o);
    std::unordered_map<const SceneObject*, BodiesOnObject> bodiesOnObject_;
    std::array<std::uint32_t, kLayerCount> layerMasks_ = [] {
        std::array<std::uint32_t, kLayerCount> m{};
        m.fill(~0u);
        return m;
    }();
    std::uint64_t nextId_ = 1;
    std::uint64_t stepCount_ = 0;
    // Changes whenever a body is enabled or disabled, so that the bodies resolved by the
    // step's detection are reused by its dispatch only while they are still current.
    std::uint64_t bodiesVersion_ = 0;
    std::uint64_t bodiesVersionAtDetect_ = 0;
    bool dispatching_ = false;

    BroadphaseSweep broadphase_;
    std::vector<Aabb> candidateBounds_;
    std::vector<std::uint32_t> candidateEntry_;
    static constexpr std::uint8_t kTriggerFlag = 1, kBodyFlag = 2;
    std::vector<std::uint8_t> candidateFlags_;
    std::vector<std::uint32_t> staticSolids_;  // left out of this step's candidates
    std::vector<std::pair<std::uint32_t, std::uint32_t>> candidatePairs_;
    std::vector<Pair> pairs_;    // overlapping after the last step
    std::vector<Pair> current_;  // being found in this step
    std::vector<std::uint8_t> isNew_;
    std::vector<TriggerEvent> pendingExits_;
    std::vector<TriggerEvent> events_;
};

}  // namespace bistro::platform
