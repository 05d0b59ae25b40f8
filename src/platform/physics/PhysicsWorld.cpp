/*
 * Keeps the enabled colliders and bodies in dense arrays, turns their overlaps into enter, stay
 * and exit notifications at each step, and answers ray and sphere queries. A step runs strictly in
 * order: bodies integrate, Detect fills current_, BuildEvents merges it with pairs_ from the step
 * before, and Dispatch calls the hooks from a list of its own. Registration ids tie this together:
 * they only grow, so they give pairs a stable key, put events and query results in order, and tell
 * a re-enabled collider from its earlier self. Steps and queries share one shape cache per entry,
 * refreshed on demand by SyncShape.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/RigidBody.h"

namespace bistro::platform {

namespace {

// Layers are used as shift counts and as indices into layerMasks_, so any value from outside
// passes through here first; shifting a 32-bit mask by 32 or by a negative count is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::kLayerCount;
}

// The broadphase sorts box edges, and a NaN among them would break the strict ordering std::sort
// needs, so shapes failing this test stay out of detection and queries.
bool Finite(const Aabb& b) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(b.min[i]) || !std::isfinite(b.max[i])) return false;
    }
    return true;
}

// Bit for bit: a matrix holding NaN still counts as unchanged, a zero that flipped sign as changed.
bool SameBits(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::bit_cast<std::uint32_t>(a[c][r]) != std::bit_cast<std::uint32_t>(b[c][r]))
                return false;
    return true;
}

// Orders pairs by first id, then by second: (2,9) < (3,4) < (3,7). The sort in Detect and the
// merge in BuildEvents must use the same order.
bool PairLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Application& app) {
    PhysicsWorld* world = app.GetSystem<PhysicsWorld>();
    assert(world && "the Application owns a PhysicsWorld");
    return *world;
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::Register(Collider& c) {
    if (c.physicsSlot_ >= 0) return;
    // Every registration takes a fresh id, so pairs and events recorded before a disable never
    // match the collider once it is enabled again.
    c.physicsId_ = nextId_++;
    c.physicsSlot_ = static_cast<int>(entries_.size());
    Entry e;
    e.collider = &c;
    e.id = c.physicsId_;
    entries_.push_back(e);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.physicsSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(c.physicsSlot_);
    // The last entry fills the hole to keep the array dense, and its stored slot must follow: with
    // five entries, removing slot 1 moves slot 4 there. Array order therefore stops matching the
    // order of enabling, which is why results are sorted by id.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = entries_.back();
        entries_[slot].collider->physicsSlot_ = static_cast<int>(slot);
    }
    entries_.pop_back();
    c.physicsSlot_ = -1;

    // Only the partner in each pair gets an exit queued, since the collider leaving is to hear
    // nothing.
    const std::uint64_t id = c.physicsId_;
    Ref<Collider> self(&c);
    for (const Pair& p : pairs_) {
        if (p.idA == id)
            pendingExits_.push_back({EventKind::Exit, p.idB, Ref<Collider>(p.b), self});
        if (p.idB == id)
            pendingExits_.push_back({EventKind::Exit, p.idA, Ref<Collider>(p.a), self});
    }
    // Pairs hold raw pointers, so they must go now. It also keeps the next BuildEvents from
    // reporting a second exit for them.
    std::erase_if(pairs_, [id](const Pair& p) { return p.idA == id || p.idB == id; });
}

void PhysicsWorld::ColliderDestroyed(Collider& c) {
    // The collider's memory goes with its object at the end of this destroy, so its exits
    // cannot wait for the next step.
    std::vector<TriggerEvent> now;
    // Takes out the exits Unregister queued about this collider and leaves the others for the next
    // step. They move to a local list because the hooks may disable further colliders, which
    // appends to pendingExits_ during the dispatch.
    std::erase_if(pendingExits_, [&](const TriggerEvent& e) {
        if (e.other.Get() != &c) return false;
        now.push_back(e);
        return true;
    });
    if (!now.empty()) Dispatch(now);
}

void PhysicsWorld::Register(RigidBody& b) {
    if (b.physicsSlot_ >= 0) return;
    b.physicsSlot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    // Makes every entry resolve its body again at the next Detect, and stops Deliver from using
    // bodies resolved before this change.
    ++bodiesVersion_;
    if (++bodiesOnObject_[&b.sceneObject()].count == 1) {
        bodiesOnObject_[&b.sceneObject()].first = &b;
    } else {
        RefreshBodiesOn(b.sceneObject());
    }
}

void PhysicsWorld::Unregister(RigidBody& b) {
    if (b.physicsSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(b.physicsSlot_);
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = bodies_.back();
        bodies_[slot]->physicsSlot_ = static_cast<int>(slot);
    }
    bodies_.pop_back();
    b.physicsSlot_ = -1;
    ++bodiesVersion_;
    auto it = bodiesOnObject_.find(&b.sceneObject());
    if (it == bodiesOnObject_.end()) return;
    // An object stays in the map only while it has a registered body; ResolveBody takes presence
    // in the map as proof of one and would otherwise stop here with a null body instead of trying
    // the parent.
    if (--it->second.count <= 0) {
        bodiesOnObject_.erase(it);
    } else {
        RefreshBodiesOn(b.sceneObject());
    }
}

void PhysicsWorld::RefreshBodiesOn(const SceneObject& o) {
    // Only for the odd object with two bodies: the first in component order wins, as
    // Collider::attachedRigidbody() finds it.
    BodiesOnObject& slot = bodiesOnObject_[&o];
    slot.first = nullptr;
    for (const auto& comp : o.components()) {
        auto* rb = dynamic_cast<RigidBody*>(comp.get());
        // The slot decides, so callers must update it before the refresh: a body being
        // unregistered already has -1 here and is passed over.
        if (rb && rb->physicsSlot_ >= 0) {
            slot.first = rb;
            return;
        }
    }
}

// Climbs from the collider's own object to the root, so the nearest object with a registered body
// wins: with bodies on both parent and grandparent, the parent's is returned.
RigidBody* PhysicsWorld::ResolveBody(const Collider& c) const {
    if (bodiesOnObject_.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto it = bodiesOnObject_.find(&t->sceneObject());
        if (it != bodiesOnObject_.end()) return it->second.first;
    }
    return nullptr;
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("layer collision {} x {} ignored: layers are 0..{}", a, b, kLayerCount - 1);
        return;
    }
    // Both rows are written so that a lookup in either direction agrees: turning off 2 x 5 clears
    // bit 5 in row 2 and bit 2 in row 5. Detect relies on this and reads one row only.
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        layerMasks_[static_cast<std::size_t>(a)] |= bitB;
        layerMasks_[static_cast<std::size_t>(b)] |= bitA;
    } else {
        layerMasks_[static_cast<std::size_t>(a)] &= ~bitB;
        layerMasks_[static_cast<std::size_t>(b)] &= ~bitA;
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (layerMasks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

int PhysicsWorld::LayerOf(const Entry& e) const {
    const int layer = e.collider->sceneObject().layer;
    if (ValidLayer(layer)) return layer;
    // The flag lives in the entry, so the warning appears once per registration rather than at
    // every step and query.
    if (!e.warnedLayer) {
        e.warnedLayer = true;
        Log::Warning("collider on '{}' has layer {}, outside 0..{}; treated as layer 0",
                     e.collider->sceneObject().name(), layer, kLayerCount - 1);
    }
    return 0;
}

// ---------------------------------------------------------------- shapes

const WorldShape& PhysicsWorld::SyncShape(const Entry& e) const {
    const Transform& t = e.collider->transform();
    // Read on each call, because a changed radius or centre leaves the transform's count
    // untouched.
    const LocalShape local = e.collider->localShape();
    // Most colliders stand still: an unmoved transform needs no matrix to compare.
    if (e.cached && t.poseChanges() == e.poseChanges && local == e.local) return e.shape;
    // Stored even if the matrix turns out the same, so that a transform moved and put back costs
    // one comparison and then takes the short path again.
    e.poseChanges = t.poseChanges();
    const glm::mat4& m = t.localToWorldMatrix();
    if (!e.cached || !(local == e.local) || !SameBits(m, e.matrix)) {
        e.local = local;
        e.matrix = m;
        e.shape = MakeWorldShape(local, m);
        e.finite = Finite(e.shape.bounds);
        e.cached = true;
    }
    return e.shape;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    if (dispatching_) {
        Log::Error("physics step requested from inside a trigger notification; ignored");
        return;
    }
    // Counted before Detect, so the first step is 1 and an entry registered by a hook, whose
    // bodyStep is still 0, never passes for one resolved in this step.
    ++stepCount_;
    for (RigidBody* b : bodies_) b->Integrate(dt, kGravity);
    Detect();
    BuildEvents();

    std::vector<TriggerEvent> batch;
    batch.swap(events_);
    dispatching_ = true;
    Dispatch(batch);
    dispatching_ = false;
    batch.clear();
    if (events_.empty()) events_.swap(batch);  // keep the capacity for the next step
}

void PhysicsWorld::Detect() {
    candidateBounds_.clear();
    candidateEntry_.clear();
    candidateFlags_.clear();
    staticSolids_.clear();
    bodiesVersionAtDetect_ = bodiesVersion_;
    bool movingTrigger = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // A new entry holds all ones in both fields and so resolves on its first step; afterwards
        // the walk up the parents is skipped while both counters stand still.
        if (e.bodyVersion != bodiesVersion_ || e.bodyParents != Transform::ParentChanges()) {
            e.body = ResolveBody(*e.collider);
            e.bodyVersion = bodiesVersion_;
            e.bodyParents = Transform::ParentChanges();
        }
        e.bodyStep = stepCount_;
        // Leaving the candidates also ends existing pairs: they are missing from current_, so
        // BuildEvents sends their exits.
        if (e.body && !e.body->detectCollisions) continue;
        e.trigger = e.collider->isTrigger;
        // Walls, tables and counters can only meet a trigger that moves: most steps have
        // none, and then their shapes are not even brought up to date.
        if (!e.body && !e.trigger) {
            staticSolids_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        // A solid without a body brings neither flag to a pair, so its partner must have both; a
        // single such partner is enough to bring in all the static solids.
        movingTrigger = movingTrigger || (e.body && e.trigger);
        AddCandidate(i);
    }
    if (movingTrigger) {
        for (std::uint32_t i : staticSolids_) AddCandidate(i);
    }
    // A pair reports only with a trigger and a body between them.
    broadphase_.FindPairs(candidateBounds_, candidateFlags_, kTriggerFlag | kBodyFlag,
                          candidatePairs_);

    current_.clear();
    for (auto [p, q] : candidatePairs_) {
        const Entry& x = entries_[candidateEntry_[p]];
        const Entry& y = entries_[candidateEntry_[q]];
        if (!x.trigger && !y.trigger) continue;
        if (!x.body && !y.body) continue;
        // Colliders of one body make up a single compound and do not report each other. Two null
        // bodies were already turned away above.
        if (x.body == y.body) continue;
        if (!((layerMasks_[static_cast<std::size_t>(x.layer)] >> y.layer) & 1u)) continue;
        // Boxes can overlap where shapes do not: spheres of radius 1 centred at (0,0,0) and
        // (1.5,1.5,0) have overlapping boxes, yet their centres are about 2.12 apart, more than 2.
        if (!Geometry::Overlap(x.shape, y.shape)) continue;
        // Ids rather than slots fix the two sides, because slots change when entries are removed
        // and the pair must keep the same key from step to step.
        const Entry& lo = x.id < y.id ? x : y;
        const Entry& hi = x.id < y.id ? y : x;
        current_.push_back({lo.id, hi.id, lo.collider, hi.collider});
    }
    std::sort(current_.begin(), current_.end(),
              [](const Pair& l, const Pair& r) { return PairLess(l.idA, l.idB, r.idA, r.idB); });
}

// Needs e.body and e.trigger set for this step. The three candidate arrays grow together, so one
// index from the broadphase reads all of them, and candidateEntry_ leads back to the entry.
void PhysicsWorld::AddCandidate(std::size_t i) {
    Entry& e = entries_[i];
    const WorldShape& s = SyncShape(e);
    if (!e.finite) return;
    e.layer = LayerOf(e);
    candidateBounds_.push_back(s.bounds);
    candidateEntry_.push_back(static_cast<std::uint32_t>(i));
    candidateFlags_.push_back(
        static_cast<std::uint8_t>((e.trigger ? kTriggerFlag : 0) | (e.body ? kBodyFlag : 0)));
}

void PhysicsWorld::BuildEvents() {
    events_.clear();
    events_.insert(events_.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();

    auto both = [this](EventKind kind, const Pair& p) {
        const Ref<Collider> a(p.a), b(p.b);
        events_.push_back({kind, p.idA, a, b});
        events_.push_back({kind, p.idB, b, a});
    };

    // Both lists are sorted: one merge finds the ended pairs and marks the new ones.
    isNew_.assign(current_.size(), 1);
    // With old pairs (1,2), (1,5) and current pairs (1,5), (3,4): (1,2) is smaller and exits,
    // (1,5) matches and loses its new mark, (3,4) is passed over still marked. The loops below
    // then send enter for (3,4) and stay for (1,5).
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        if (j == current_.size() ||
            (i < pairs_.size() &&
             PairLess(pairs_[i].idA, pairs_[i].idB, current_[j].idA, current_[j].idB))) {
            both(EventKind::Exit, pairs_[i++]);
        } else if (i == pairs_.size() ||
                   PairLess(current_[j].idA, current_[j].idB, pairs_[i].idA, pairs_[i].idB)) {
            ++j;
        } else {
            isNew_[j++] = 0;
            ++i;
        }
    }
    for (std::size_t k = 0; k < current_.size(); ++k) {
        if (isNew_[k]) both(EventKind::Enter, current_[k]);
    }
    for (std::size_t k = 0; k < current_.size(); ++k) {
        if (!isNew_[k]) both(EventKind::Stay, current_[k]);
    }
    // Must happen before the dispatch: a hook that disables a collider reaches Unregister, which
    // looks in pairs_ for the partners to notify.
    pairs_.swap(current_);
}

void PhysicsWorld::Dispatch(const std::vector<TriggerEvent>& events) {
    std::vector<Ref<Component>> scratch;
    for (const TriggerEvent& e : events) Deliver(e, scratch);
}

void PhysicsWorld::Deliver(const TriggerEvent& e, std::vector<Ref<Component>>& scratch) {
    Collider* receiver = e.receiver.Get();
    // The receiver must still be registered, but the other collider need only exist, since an exit
    // often concerns one that has just been disabled.
    if (!receiver || receiver->physicsSlot_ < 0 || !e.other.Get()) return;
    // An enter or stay belongs to the registration that was detected; a collider that was
    // disabled and enabled again since then starts over with its own enter.
    if (e.kind != EventKind::Exit && receiver->physicsId_ != e.receiverId) return;

    // Only the components whose class may handle this notification: most of the objects in
    // a pair (characters, plain volumes) have none, and a base hook does nothing.
    std::uint8_t hook = Component::kTriggerExit;
    if (e.kind == EventKind::Enter) hook = Component::kTriggerEnter;
    if (e.kind == EventKind::Stay) hook = Component::kTriggerStay;
    scratch.clear();
    SceneObject& own = receiver->sceneObject();
    // Listeners are gathered before any hook runs, because a hook may change the component list
    // being walked.
    for (const auto& c : own.components())
        if (c->overrides_ & hook) scratch.emplace_back(c.get());
    const Entry& entry = entries_[static_cast<std::size_t>(receiver->physicsSlot_)];
    // The body found by Detect serves only during that step's dispatch and while no body has come
    // or gone. Exits sent outside a step, from ColliderDestroyed, resolve it afresh.
    RigidBody* body =
        (dispatching_ && entry.bodyStep == stepCount_ && bodiesVersion_ == bodiesVersionAtDetect_)
            ? entry.body
            : ResolveBody(*receiver);
    // A body on the collider's own object is already covered by the loop above and would be told
    // twice.
    if (body && &body->sceneObject() != &own) {
        for (const auto& c : body->sceneObject().components())
            if (c->overrides_ & hook) scratch.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : scratch) {
        Component* c = ref.Get();
        // Checked just before each call, as an earlier hook in this same list may have disabled or
        // destroyed the component.
        if (!c || !c->isActiveAndEnabled()) continue;
        Collider* other = e.other.Get();
        if (!other) return;
        switch (e.kind) {
            case EventKind::Enter:
                c->OnTriggerEnter(*other);
                break;
            case EventKind::Stay:
                c->OnTriggerStay(*other);
                break;
            case EventKind::Exit:
                c->OnTriggerExit(*other);
                break;
        }
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::QueryAccepts(const Entry& e, std::uint32_t layerMask, bool hitTriggers) const {
    // Reads the trigger flag and layer live, as the copies in the entry date from the last step.
    // Accepting an entry also syncs its shape, so callers may read e.shape afterwards. A body's
    // detectCollisions plays no part in queries.
    if (e.collider->isTrigger && !hitTriggers) return false;
    if (!((layerMask >> LayerOf(e)) & 1u)) return false;
    SyncShape(e);
    return e.finite;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    // The negated comparisons also turn away NaN, which fails every comparison. An infinite
    // maxDistance is allowed.
    if (!(len > 1e-12f) || !(maxDistance >= 0.0f) || !std::isfinite(len)) return hits;
    // Unit length makes distances world units: direction (0,0,5) with maxDistance 10 reaches 10
    // units, not 50.
    const glm::vec3 d = direction / len;
    glm::vec3 inv;
    for (int i = 0; i < 3; ++i)
        inv[i] = d[i] != 0.0f ? 1.0f / d[i] : std::numeric_limits<float>::infinity();

    std::vector<std::uint64_t> ids;
    for (const Entry& e : entries_) {
        if (!QueryAccepts(e, layerMask, hitTriggers)) continue;
        if (!Geometry::RayTouchesAabb(e.shape.bounds, origin, inv, maxDistance)) continue;
        auto hit = Geometry::Ray(e.shape, origin, d, maxDistance);
        if (!hit) continue;
        hits.push_back({e.collider, ResolveBody(*e.collider), origin + d * hit->distance,
                        hit->normal, hit->distance});
        // Grows in step with hits, which carries no id; sorting indices instead of hits keeps the
        // two aligned.
        ids.push_back(e.id);
    }
    // Nearest first; equal distances in the order the colliders were enabled.
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        if (hits[l].distance != hits[r].distance) return hits[l].distance < hits[r].distance;
        return ids[l] < ids[r];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) const {
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !(maxDistance >= 0.0f) || !std::isfinite(len)) return std::nullopt;
    const glm::vec3 d = direction / len;
    glm::vec3 inv;
    for (int i = 0; i < 3; ++i)
        inv[i] = d[i] != 0.0f ? 1.0f / d[i] : std::numeric_limits<float>::infinity();

    const Entry* best = nullptr;
    Geometry::RayShapeHit bestHit;
    float reach = maxDistance;
    for (const Entry& e : entries_) {
        if (!QueryAccepts(e, layerMask, hitTriggers)) continue;
        if (!Geometry::RayTouchesAabb(e.shape.bounds, origin, inv, reach)) continue;
        auto hit = Geometry::Ray(e.shape, origin, d, reach);
        if (!hit) continue;
        // Entries are not in id order, so a tie must be settled by id here; this picks the hit
        // RaycastAll would put first.
        if (best && (hit->distance > bestHit.distance ||
                     (hit->distance == bestHit.distance && e.id > best->id)))
            continue;
        best = &e;
        bestHit = *hit;
        // Shortens the ray for the remaining entries: after a hit at 3, a box that begins at 8
        // fails the cheap slab test.
        reach = hit->distance;
    }
    if (!best) return std::nullopt;
    return RaycastHit{best->collider, ResolveBody(*best->collider), origin + d * bestHit.distance,
                      bestHit.normal, bestHit.distance};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                   std::uint32_t layerMask,
                                                   bool hitTriggers) const {
    std::vector<std::pair<std::uint64_t, Collider*>> found;
    const WorldShape probe = MakeWorldSphere(center, radius);
    if (Finite(probe.bounds)) {
        for (const Entry& e : entries_) {
            if (!QueryAccepts(e, layerMask, hitTriggers)) continue;
            if (Geometry::Overlap(probe, e.shape)) found.emplace_back(e.id, e.collider);
        }
    }
    // Ids are unique, so they alone decide the order and the pointers are never compared.
    std::sort(found.begin(), found.end());
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (auto& [id, c] : found) out.push_back(c);
    return out;
}

}  // namespace bistro::platform
