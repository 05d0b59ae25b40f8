#include "platform/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::platform {

namespace {

// Separation weight of the least important agent (priority 99); the most important
// (0) keeps no distance of its own and leaves the giving way to the others.
constexpr float kMaxSeparation = 2.0f;
// Below this speed an agent is not turned toward its velocity (the last centimetres
// of braking would otherwise swing it round).
constexpr float kTurnMinSpeed = 0.05f;

glm::vec3 V(const float* p) {
    return glm::vec3(p[0], p[1], p[2]);
}
void Set(float* dst, glm::vec3 v) {
    dst[0] = v.x;
    dst[1] = v.y;
    dst[2] = v.z;
}
// Height is left out, so an end slightly above or below the agent still counts as reached.
float Dist2D(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
float Speed2D(const float* v) {
    return std::sqrt(v[0] * v[0] + v[2] * v[2]);
}

}  // namespace

bool NavCrowd::Moving(Motion m) {
    return m == Motion::Pending || m == Motion::Walking || m == Motion::Approach;
}

// Only an agent finding its way plans its velocity around others. A standing agent is
// held on its spot anyway, and one on its last straight leg must be free to reach an end
// that lies on the mesh's edge (a clamped destination), where avoiding the edge would
// keep it from ever arriving.
dtCrowdAgentParams NavCrowd::ParamsOf(const NavMeshAgent& a) {
    const bool planning = a.motion_ == Motion::Pending || a.motion_ == Motion::Walking;
    return WalkerParams(a.radius, a.height, a.speed, a.acceleration, a.avoidancePriority,
                        a.obstacleAvoidance && planning);
}

dtCrowdAgentParams NavCrowd::WalkerParams(float radius, float height, float speed,
                                          float acceleration, int priority, bool avoidance) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(radius, 0.01f);
    p.height = std::max(height, 0.01f);
    p.maxAcceleration = std::max(acceleration, 0.0f);
    p.maxSpeed = std::max(speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoidance) {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        p.separationWeight =
            kMaxSeparation * static_cast<float>(std::clamp(priority, 0, 99)) / 99.0f;
        if (p.separationWeight > 0.0f) p.updateFlags |= DT_CROWD_SEPARATION;
    }
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// Adaptive sampling of medium quality: good enough for people in a room, and cheap enough
// for a thousand of them.
void NavCrowd::SetAvoidanceQuality(dtCrowd& crowd) {
    dtObstacleAvoidanceParams avoid = *crowd.getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoid);
}

NavCrowd::NavCrowd(std::shared_ptr<NavMeshData> mesh, int capacity, float maxRadius)
    : mesh_(std::move(mesh)), capacity_(capacity), maxRadius_(maxRadius) {
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(capacity_, maxRadius_, mesh_->mesh())) {
        Log::Error("navigation: could not make a crowd of {} agents", capacity_);
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    crowd_->getEditableFilter(0)->setIncludeFlags(NavMeshData::kWalkFlag);
    SetAvoidanceQuality(*crowd_);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

dtCrowdAgent* NavCrowd::AgentOf(const NavMeshAgent& a) {
    // A negative index means the agent holds no slot; callers use the null result as their test
    // for that.
    if (a.crowdIndex_ < 0) return nullptr;
    return crowd_->getEditableAgent(a.crowdIndex_);
}

void NavCrowd::SendParams(NavMeshAgent& a) {
    // Compares with the values last sent and skips the update when nothing changed. Motion is part
    // of the test because ParamsOf switches avoidance off outside Pending and Walking, so a change
    // of state alone must reach the crowd.
    if (a.sentSpeed_ == a.speed && a.sentAcceleration_ == a.acceleration &&
        a.sentRadius_ == a.radius && a.sentHeight_ == a.height &&
        a.sentPriority_ == a.avoidancePriority && a.sentAvoidance_ == a.obstacleAvoidance &&
        a.sentMotion_ == static_cast<int>(a.motion_)) {
        return;
    }
    const dtCrowdAgentParams p = ParamsOf(a);
    crowd_->updateAgentParameters(a.crowdIndex_, &p);
    a.sentSpeed_ = a.speed;
    a.sentAcceleration_ = a.acceleration;
    a.sentRadius_ = a.radius;
    a.sentHeight_ = a.height;
    a.sentPriority_ = a.avoidancePriority;
    a.sentAvoidance_ = a.obstacleAvoidance;
    a.sentMotion_ = static_cast<int>(a.motion_);
}

// Sets the agent down inside Detour: the corridor shrinks to the single polygon ref, old corners
// are dropped and the velocities are zeroed. The point must lie on that polygon, as the corridor
// starts from the pair. It also becomes the pin to which PostStep returns a standing agent. The
// move target is not touched, so callers reset or request it themselves.
void NavCrowd::PlaceAt(NavMeshAgent& a, glm::vec3 p, dtPolyRef ref) {
    dtCrowdAgent* ag = AgentOf(a);
    if (!ag) return;
    ag->corridor.reset(ref, &p.x);
    ag->boundary.reset();
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    Set(ag->npos, p);
    Set(ag->vel, glm::vec3(0.0f));
    Set(ag->dvel, glm::vec3(0.0f));
    Set(ag->nvel, glm::vec3(0.0f));
    ag->ncorners = 0;
    a.lastCrowdPos_ = p;
    a.pin_ = p;
    a.pinRef_ = ref;
}

void NavCrowd::PinBack(NavMeshAgent& a, dtCrowdAgent& ag) {
    ag.corridor.reset(a.pinRef_, &a.pin_.x);
    Set(ag.npos, a.pin_);
    Set(ag.vel, glm::vec3(0.0f));
    Set(ag.dvel, glm::vec3(0.0f));
    Set(ag.nvel, glm::vec3(0.0f));
    ag.ncorners = 0;
    a.lastCrowdPos_ = a.pin_;
}

void NavCrowd::Show(NavMeshAgent& a, glm::vec3 p, glm::vec3 exact) {
    // When the exact point counts as the same spot, its height difference is kept and added again
    // as the agent walks: exact height 1.00 over a mesh point at 1.05 gives an offset of -0.05.
    // Otherwise the agent is shown on the mesh point itself.
    if (mesh_->SameSpot(exact, p)) {
        a.heightOffset_ = exact.y - p.y;
        a.shown_ = exact;
    } else {
        a.heightOffset_ = 0.0f;
        a.shown_ = p;
    }
    a.transform().SetPosition(a.shown_);
}

NavCrowd::JoinResult NavCrowd::Join(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0) return JoinResult::Joined;
    // Game code may have moved it while it was out of the crowd.
    const glm::vec3 now = a.transform().position();
    if (glm::dot(now - a.shown_, now - a.shown_) > 1e-8f) a.shown_ = now;
    const NavPoint at = mesh_->Sample(a.shown_);
    if (!at.ref) {
        if (!a.warnedOffMesh_) {
            Log::Warning("navigation agent '{}' is not near the navigation mesh",
                         a.sceneObject().name());
            a.warnedOffMesh_ = true;
        }
        return JoinResult::OffMesh;
    }
    const dtCrowdAgentParams params = ParamsOf(a);
    if (params.radius > maxRadius_) return JoinResult::NoRoom;
    const int index = crowd_->addAgent(&at.position.x, &params);
    if (index < 0) return JoinResult::NoRoom;
    a.crowdIndex_ = index;
    a.warnedOffMesh_ = false;
    a.settleFromRef_ = 0;  // polygons of another mesh, or of another build of it
    a.sentSpeed_ = a.speed;
    a.sentAcceleration_ = a.acceleration;
    a.sentRadius_ = a.radius;
    a.sentHeight_ = a.height;
    a.sentPriority_ = a.avoidancePriority;
    a.sentAvoidance_ = a.obstacleAvoidance;
    a.sentMotion_ = static_cast<int>(a.motion_);
    const glm::vec3 velocity = a.velocity_;
    PlaceAt(a, at.position, at.ref);
    Show(a, at.position, a.shown_);
    if (Moving(a.motion_) || a.motion_ == Motion::Halted) {
        // Keep the stride of an agent that was walking when the crowd was made anew.
        Set(AgentOf(a)->vel, velocity);
        if (!RequestDestination(a)) Halt(a, NavMeshPathStatus::Invalid);
    } else {
        a.destination_ = a.requested_ = a.shown_;
        a.velocity_ = glm::vec3(0.0f);
    }
    return JoinResult::Joined;
}

void NavCrowd::Leave(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0) crowd_->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    // The corridor went with the slot. Pending makes the next Join ask for the path again.
    if (a.motion_ == Motion::Walking || a.motion_ == Motion::Approach) a.motion_ = Motion::Pending;
}

void NavCrowd::MeshChanged(const std::vector<NavMeshAgent*>& agents) {
    for (NavMeshAgent* a : agents) {
        a->settleFromRef_ = 0;
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        const glm::vec3 velocity = V(ag->vel);
        const NavPoint at = mesh_->Sample(a->shown_);
        if (!at.ref) {
            Leave(*a);
            continue;
        }
        PlaceAt(*a, at.position, at.ref);
        Show(*a, at.position, a->shown_);
        if (a->motion_ == Motion::Idle) {
            a->destination_ = a->requested_ = a->shown_;
        } else {
            Set(ag->vel, velocity);
            if (!RequestDestination(*a)) Halt(*a, NavMeshPathStatus::Invalid);
        }
    }
}

// Takes shown_ as the new spot, so it must be set before the call. Unlike MeshChanged, this drops
// the velocity and leaves a Halted agent halted.
void NavCrowd::Relocate(NavMeshAgent& a) {
    const NavPoint at = mesh_->Sample(a.shown_);
    if (!at.ref) {
        // Join returns at once for an agent that still has an index, so Leave has to come first.
        Leave(a);
        Join(a);  // warns once
        return;
    }
    PlaceAt(a, at.position, at.ref);
    Show(a, at.position, a.shown_);
    if (a.motion_ == Motion::Idle) {
        a.destination_ = a.requested_ = a.shown_;
    } else if (Moving(a.motion_)) {
        if (!RequestDestination(a)) Halt(a, NavMeshPathStatus::Invalid);
    }
}

bool NavCrowd::RequestDestination(NavMeshAgent& a) {
    const NavPoint goal = mesh_->Sample(a.requested_);
    // Nothing has been changed yet, so on failure the caller can halt the agent with its old
    // destination intact.
    if (!goal.ref) return false;
    a.goal_ = goal.position;
    a.goalRef_ = goal.ref;
    // goal_ is the mesh point the crowd heads for. destination_ is the exact request if that
    // counts as the same spot, otherwise the mesh point.
    a.destination_ = mesh_->SameSpot(a.requested_, goal.position) ? a.requested_ : goal.position;
    a.motion_ = Motion::Pending;
    // Without a slot the goal is only stored, and Join sends it later.
    if (a.crowdIndex_ >= 0) crowd_->requestMoveTarget(a.crowdIndex_, goal.ref, &goal.position.x);
    return true;
}

void NavCrowd::Halt(NavMeshAgent& a, NavMeshPathStatus status) {
    // Must be tested before motion_ is overwritten: an agent that is already Halted fails again
    // without a second warning.
    if (status == NavMeshPathStatus::Invalid && a.motion_ != Motion::Halted) {
        Log::Warning("navigation agent '{}' found no path to ({}, {}, {})", a.sceneObject().name(),
                     a.destination_.x, a.destination_.y, a.destination_.z);
    }
    a.motion_ = Motion::Halted;
    a.pathStatus_ = status;
    a.velocity_ = glm::vec3(0.0f);
    if (dtCrowdAgent* ag = AgentOf(a)) {
        crowd_->resetMoveTarget(a.crowdIndex_);
        // Stops the agent where the crowd has it now, on the first polygon of its corridor, and
        // makes that its pin.
        PlaceAt(a, V(ag->npos), ag->corridor.getFirstPoly());
    }
}

void NavCrowd::ResetPath(NavMeshAgent& a) {
    if (dtCrowdAgent* ag = AgentOf(a)) {
        crowd_->resetMoveTarget(a.crowdIndex_);
        PlaceAt(a, V(ag->npos), ag->corridor.getFirstPoly());
    }
    a.motion_ = Motion::Idle;
    a.velocity_ = glm::vec3(0.0f);
    // With the destination on its own spot and the motion Idle, an agent without a slot will not
    // take up the old route on joining.
    a.destination_ = a.requested_ = a.shown_;
}

void NavCrowd::Move(NavMeshAgent& a, glm::vec3 offset) {
    dtCrowdAgent* ag = AgentOf(a);
    if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    const glm::vec3 target = V(ag->npos) + offset;
    // Slides along the mesh surface, so the offset cannot carry the agent through a wall or over
    // an edge. The position reached is read back from the corridor, as it may fall short of the
    // target.
    ag->corridor.movePosition(&target.x, mesh_->query(), &mesh_->filter());
    const glm::vec3 now = V(ag->corridor.getPos());
    Set(ag->npos, now);
    a.lastCrowdPos_ = now;
    a.shown_ = now + glm::vec3(0.0f, a.heightOffset_, 0.0f);
    a.transform().SetPosition(a.shown_);
    // The pin has to move along, or the next PostStep would pull a standing agent back.
    if (!Moving(a.motion_)) {
        a.pin_ = now;
        a.pinRef_ = ag->corridor.getFirstPoly();
        if (a.motion_ == Motion::Idle) a.destination_ = a.requested_ = a.shown_;
    }
}

bool NavCrowd::Warp(NavMeshAgent& a, glm::vec3 p) {
    const NavPoint at = mesh_->Sample(p);
    // Sampled before anything changes, so a refused warp leaves the agent and its path as they
    // were.
    if (!at.ref) return false;
    if (a.crowdIndex_ >= 0) crowd_->resetMoveTarget(a.crowdIndex_);
    // Does nothing for an agent without a slot, but Show still sets shown_, and a later Join
    // starts from there.
    PlaceAt(a, at.position, at.ref);
    Show(a, at.position, p);
    a.motion_ = Motion::Idle;
    a.velocity_ = glm::vec3(0.0f);
    a.destination_ = a.requested_ = a.shown_;
    return true;
}

void NavCrowd::Step(const std::vector<NavMeshAgent*>& agents, float dt, int rate) {
    // At a reduced rate a walker is moved every `rate` frames, by those frames' time, one
    // group of the walkers in each frame; standing agents are held every frame as at full
    // rate.
    rate = std::clamp(rate, 1, kMaxRate);
    if (rate != rate_) {
        // The groups are drawn anew: each starts its count from this frame (a walker may
        // lose a frame or two of its way, once).
        rate_ = rate;
        groupClock_.fill(0.0f);
    }
    turn_ = (turn_ + 1) % rate_;
    for (int g = 0; g < rate_; ++g) groupClock_[static_cast<std::size_t>(g)] += dt;
    const bool reduced = rate_ > 1;
    if (!reduced) groupClock_.fill(0.0f);
    const float walkDt = reduced ? groupClock_[static_cast<std::size_t>(turn_)] : dt;
    for (NavMeshAgent* a : agents) {
        if (dtCrowdAgent* ag = AgentOf(*a)) {
            if (!Resting(*a)) PreStep(*a, *ag, walkDt);
            SendParams(*a);
        }
    }
    SitOut(agents, walkDt);
    crowd_->update(walkDt, nullptr);
    ComeBack();
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        if (Resting(*a)) {
            Coast(*a, *ag, dt);
            continue;
        }
        const glm::vec3 before = a->lastCrowdPos_;
        PostStep(*a, *ag, dt);
        // What the update made of its velocity (walls and shoves included): a walker held
        // back by the one ahead of it in a line does not coast into it. (Adding half the
        // change of velocity over the update halves the median change of step from frame to
        // frame, but makes the worst ones larger.)
        if (reduced) a->coastVelocity_ = (a->lastCrowdPos_ - before) / walkDt;
    }
    if (reduced) groupClock_[static_cast<std::size_t>(turn_)] = 0.0f;
}

int NavCrowd::GroupOf(const NavMeshAgent& a) const {
    return a.crowdIndex_ % rate_;
}

bool NavCrowd::Resting(const NavMeshAgent& a) const {
    return rate_ > 1 && Moving(a.motion_) && GroupOf(a) != turn_;
}

// A walker the crowd does not move in this frame goes on as it went, so that it looks as
// smooth as at full rate, and arrives when that reaches the end of its last leg. The crowd
// takes it on from where it last put it.
void NavCrowd::Coast(NavMeshAgent& a, dtCrowdAgent& ag, float dt) {
    glm::vec3 step = a.coastVelocity_ * groupClock_[static_cast<std::size_t>(GroupOf(a))];
    step.y = 0.0f;
    if (a.motion_ == Motion::Approach) {
        const float rest =
            Dist2D(a.lastCrowdPos_, a.approachTarget_) - std::max(a.stoppingDistance, 0.0f);
        // It would reach the end before its next update: it arrives now, as at full rate,
        // standing exactly there with no velocity. One that stops short of its end stops
        // where the crowd last put it, and until then coasts no further than that end.
        const float length = glm::length(step);
        if (length >= rest && a.stoppingDistance <= 0.0f) {
            Arrive(a, ag);
            return;
        }
        if (length > rest) step *= std::max(rest, 0.0f) / length;
    }
    const glm::vec3 p = a.lastCrowdPos_ + step + glm::vec3(0.0f, a.heightOffset_, 0.0f);
    a.remaining_ = std::max(a.remaining_ - glm::distance(p, a.shown_), 0.0f);
    a.shown_ = p;
    a.transform().SetPosition(p);
    Turn(a, a.velocity_, dt);
}

void NavCrowd::SitOut(const std::vector<NavMeshAgent*>& agents, float dt) {
    bodies_.clear();
    bodyAgents_.clear();
    resting_.clear();
    for (NavMeshAgent* a : agents) {
        dtCrowdAgent* ag = AgentOf(*a);
        if (!ag) continue;
        CrowdBody b;
        b.x = ag->npos[0];
        b.z = ag->npos[2];
        b.radius = ag->params.radius;
        if (Resting(*a) && ag->state == DT_CROWDAGENT_STATE_WALKING) {
            // Out of this update: it neither moves nor is pushed, and the others see it
            // where the crowd last put it, moving at its velocity.
            ag->state = DT_CROWDAGENT_STATE_INVALID;
            resting_.push_back(ag);
        } else {
            b.standing = !Moving(a->motion_) && ag->state == DT_CROWDAGENT_STATE_WALKING;
            // A little over the fastest the step may move it: Detour's sampling allows 1 mm/s.
            b.stride =
                b.standing ? 0.0f : (std::max(Speed2D(ag->vel), ag->params.maxSpeed) + 0.01f) * dt;
            b.push = CrowdReach::MaxPush(b.radius, maxRadius_,
                                         std::max(Speed2D(ag->dvel), ag->params.maxSpeed));
        }
        bodies_.push_back(b);
        bodyAgents_.push_back(a);
    }
    reach_.Find(bodies_, untouchable_);
    sittingOut_.clear();
    for (std::size_t i = 0; i < bodyAgents_.size(); ++i) {
        if (!untouchable_[i]) continue;
        // Out of Detour's update, still in its neighbour grid: the others see it and steer
        // round it as before.
        AgentOf(*bodyAgents_[i])->state = DT_CROWDAGENT_STATE_INVALID;
        sittingOut_.push_back(bodyAgents_[i]);
    }
}

void NavCrowd::ComeBack() {
    for (NavMeshAgent* a : sittingOut_) {
        dtCrowdAgent* ag = AgentOf(*a);
        ag->state = DT_CROWDAGENT_STATE_WALKING;
        // What the update does to an agent with no path, kept so that the next walk starts
        // from the same polygon: a spot on an edge between polygons settles into one of them.
        // Only the corridor's polygon and spot count, and an agent standing still sits out
        // on the same ones frame after frame.
        const glm::vec3 from = V(ag->npos);
        const dtPolyRef fromRef = ag->corridor.getFirstPoly();
        const bool plain = ag->corridor.getPathCount() == 1 && V(ag->corridor.getPos()) == from;
        if (!plain || fromRef == 0 || fromRef != a->settleFromRef_ || from != a->settleFrom_) {
            ag->corridor.movePosition(ag->npos, mesh_->query(), crowd_->getFilter(0));
            a->settleFromRef_ = plain ? fromRef : 0;
            a->settleFrom_ = from;
            a->settledRef_ = ag->corridor.getFirstPoly();
            a->settled_ = V(ag->corridor.getPos());
        }
        Set(ag->npos, a->settled_);
        ag->corridor.reset(a->settledRef_, ag->npos);
    }
    sittingOut_.clear();
    for (dtCrowdAgent* ag : resting_) ag->state = DT_CROWDAGENT_STATE_WALKING;
    resting_.clear();
}

void NavCrowd::PreStep(NavMeshAgent& a, dtCrowdAgent& ag, float dt) {
    if (ag.state != DT_CROWDAGENT_STATE_WALKING) return;
    // On success the motion has just become Approach, so the next line steers the agent in the
    // same frame.
    if (a.motion_ == Motion::Walking && !TryApproach(a, ag, dt)) return;
    if (a.motion_ == Motion::Approach) SteerApproach(a, ag, dt);
}

// Detour slows an agent in proportion to its distance over the last two radii, so it
// creeps toward the end and never quite gets there. On the last straight leg we take
// over: brake at the agent's own acceleration and stand it on the end when the rest is
// less than one frame of travel.
bool NavCrowd::TryApproach(NavMeshAgent& a, dtCrowdAgent& ag, float dt) {
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    glm::vec3 end;
    if (ag.ncorners == 0) {
        end = V(ag.corridor.getTarget());  // within a centimetre of the end already
    } else if (ag.ncorners == 1 && (ag.cornerFlags[0] & DT_STRAIGHTPATH_END)) {
        end = V(ag.cornerVerts);
    } else {
        return false;
    }
    const float v = Speed2D(ag.vel);
    // Braking distance v * v / 2a: speed 3 and acceleration 4 give 1.125. With a radius of 0.5 and
    // a dt of 0.02 the zone is then max(1.0, 1.125 + 0.06) = 1.185, plus any stopping distance.
    const float brake = a.acceleration > 0.0f ? v * v / (2.0f * a.acceleration) : 0.0f;
    const float zone =
        std::max(2.0f * ag.params.radius, brake + v * dt) + std::max(a.stoppingDistance, 0.0f);
    if (Dist2D(V(ag.npos), end) > zone + 1e-3f) return false;
    a.approachTarget_ = end;
    // A partial path ends somewhere other than the goal; Arrive uses this flag to tell the two
    // endings apart.
    a.approachIsGoal_ = Dist2D(end, a.goal_) < 1e-3f;
    a.approachRef_ = a.approachIsGoal_ ? a.goalRef_ : ag.corridor.getLastPoly();
    a.motion_ = Motion::Approach;
    return true;
}

void NavCrowd::SteerApproach(NavMeshAgent& a, dtCrowdAgent& ag, float dt) {
    glm::vec3 to = a.approachTarget_ - V(ag.npos);
    to.y = 0.0f;
    const float d = glm::length(to);
    const float rest = d - std::max(a.stoppingDistance, 0.0f);
    const float speed = std::max(a.speed, 0.0f);
    float wanted = speed;
    // The highest speed that can still be braked to zero over the rest: acceleration 4 and a rest
    // of 0.5 allow 2. With no acceleration set, full speed is kept to the end.
    if (a.acceleration > 0.0f)
        wanted = std::min(speed, std::sqrt(2.0f * a.acceleration * std::max(rest, 0.0f)));
    // Also guards the division below: when d is 0 the rest is not positive, so the agent arrives
    // and returns first.
    if (rest <= std::max(Speed2D(ag.vel), wanted) * dt + 1e-4f) {
        Arrive(a, ag);
        return;
    }
    const glm::vec3 vel = to / d * wanted;
    // Replaces the path target inside Detour, so an agent pushed off this leg needs a new
    // requestMoveTarget, which PostStep sends.
    crowd_->requestMoveVelocity(a.crowdIndex_, &vel.x);
}

void NavCrowd::Arrive(NavMeshAgent& a, dtCrowdAgent& ag) {
    crowd_->resetMoveTarget(a.crowdIndex_);
    a.velocity_ = glm::vec3(0.0f);
    if (!a.approachIsGoal_) {
        // The end of a partial path: as near as the mesh lets it get.
        PlaceAt(a, a.approachTarget_, a.approachRef_);
        Show(a, a.approachTarget_, a.approachTarget_ + glm::vec3(0.0f, a.heightOffset_, 0.0f));
        a.motion_ = Motion::Halted;
        a.pathStatus_ = NavMeshPathStatus::Partial;
        Log::Warning(
            "navigation agent '{}' cannot reach ({}, {}, {}); it stopped as near as it gets",
            a.sceneObject().name(), a.destination_.x, a.destination_.y, a.destination_.z);
    } else if (a.stoppingDistance > 0.0f) {
        // Stays short of the goal where it stands. It ends Halted, not Idle, so destination_ keeps
        // the goal and remaining_ the distance left.
        PlaceAt(a, V(ag.npos), ag.corridor.getFirstPoly());
        a.motion_ = Motion::Halted;
        a.pathStatus_ = NavMeshPathStatus::Complete;
    } else {
        PlaceAt(a, a.goal_, a.goalRef_);
        // Passing destination_ as the exact point lets the transform end on the spot that was
        // asked for, not merely on the mesh point below it.
        Show(a, a.goal_, a.destination_);
        a.motion_ = Motion::Idle;
        a.pathStatus_ = NavMeshPathStatus::Complete;
    }
    a.remaining_ = a.motion_ == Motion::Idle ? 0.0f : glm::distance(a.shown_, a.destination_);
}

void NavCrowd::PostStep(NavMeshAgent& a, dtCrowdAgent& ag, float dt) {
    const unsigned char target = ag.targetState;
    const bool failed =
        target == DT_CROWDAGENT_TARGET_FAILED || target == DT_CROWDAGENT_TARGET_NONE;
    switch (a.motion_) {
        case Motion::Pending:
        case Motion::Walking:
            if (ag.state != DT_CROWDAGENT_STATE_WALKING) break;
            if (failed) {
                Halt(a, NavMeshPathStatus::Invalid);
            } else if (target == DT_CROWDAGENT_TARGET_VALID) {
                a.motion_ = Motion::Walking;
                a.pathStatus_ = ag.corridor.getLastPoly() == a.goalRef_
                                    ? NavMeshPathStatus::Complete
                                    : NavMeshPathStatus::Partial;
            }
            break;
        case Motion::Approach: {
            const float d = Dist2D(V(ag.npos), a.approachTarget_);
            if (d - std::max(a.stoppingDistance, 0.0f) <= 1e-4f) {
                Arrive(a, ag);
            } else if (d > 4.0f * ag.params.radius + std::max(a.stoppingDistance, 0.0f) + 1.0f) {
                // Shoved well off the last leg: plan the way back.
                crowd_->requestMoveTarget(a.crowdIndex_, a.goalRef_, &a.goal_.x);
                a.motion_ = Motion::Walking;
            }
            break;
        }
        case Motion::Idle:
        case Motion::Halted: {
            // Hold the spot against shoves from passing agents.
            const glm::vec3 p = V(ag.npos);
            if (p != a.pin_) PinBack(a, ag);
            Set(ag.vel, glm::vec3(0.0f));
            break;
        }
    }

    if (Moving(a.motion_)) {
        const glm::vec3 p = V(ag.npos);
        if (p != a.lastCrowdPos_) {
            a.lastCrowdPos_ = p;
            a.shown_ = p + glm::vec3(0.0f, a.heightOffset_, 0.0f);
            a.transform().SetPosition(a.shown_);
        }
        a.velocity_ = V(ag.vel);
        Turn(a, a.velocity_, dt);
        a.remaining_ = PathRemaining(a, ag);
    } else {
        a.velocity_ = glm::vec3(0.0f);
    }
}

void NavCrowd::Turn(NavMeshAgent& a, glm::vec3 velocity, float dt) {
    if (!a.updateRotation || a.angularSpeed <= 0.0f) return;
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    if (glm::length(flat) < kTurnMinSpeed) return;
    Transform& t = a.transform();
    const glm::quat from = t.rotation();
    const glm::quat to = Math::LookRotation(flat);
    // A quaternion and its negative are the same rotation, so abs picks the shorter turn. The min
    // keeps rounding from pushing acos out of its domain.
    const float c = std::min(std::abs(glm::dot(from, to)), 1.0f);
    // Nearly aligned already: snapping avoids dividing by an angle close to zero.
    if (c > 0.999999f) {
        t.SetRotation(to);
        return;
    }
    const float angle = glm::degrees(2.0f * std::acos(c));
    // Turns by at most angularSpeed * dt degrees: at 120 degrees per second and a dt of 0.02, a 24
    // degree turn advances 2.4 / 24 = 0.1 of the way. The cap at 1 prevents overshoot.
    t.SetRotation(glm::slerp(from, to, std::min(1.0f, a.angularSpeed * dt / angle)));
}

float NavCrowd::PathRemaining(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
    glm::vec3 at = V(ag.npos);
    if (a.motion_ == Motion::Approach) return Dist2D(at, a.approachTarget_);
    // Without corners to follow, the straight distance to the goal has to do.
    if (ag.ncorners == 0) return glm::distance(at, a.goal_);
    float sum = 0.0f;
    // Adds up the legs from corner to corner: a first corner 3 away and a second 4 beyond it make
    // 7.
    for (int i = 0; i < ag.ncorners; ++i) {
        const glm::vec3 c = V(&ag.cornerVerts[i * 3]);
        sum += glm::distance(at, c);
        at = c;
    }
    // Corners reach only a few turns ahead; the rest counts as a straight line.
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) sum += glm::distance(at, a.goal_);
    return sum;
}

}  // namespace bistro::platform
