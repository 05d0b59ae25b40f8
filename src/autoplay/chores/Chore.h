#pragma once
// A chore the cook has taken up. Each kind is a class of its own in this folder: its typed
// target, a choose rule that makes one out of the restaurant as it stands (or none), a done
// rule that says when it is over and whether it ended by giving up, and its time limits.
// PlayerBrain tries the choose rules in the order of its priority table.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "autoplay/Spots.h"

namespace bistro::platform {
class Component;
}  // namespace bistro::platform

namespace bistro::autoplay {

class CookHands;
class LeaveAloneMemory;
class WorldView;

// What the rules read: the restaurant, the cook's hands, where it stands, the game time.
struct ChoreContext {
    const WorldView& view;
    const CookHands& hands;
    Spots& spots;
    const LeaveAloneMemory& leftAlone;
    glm::vec3 cookPos{0.0f};
    double now = 0.0;
    // A pad of this world was unlocked since the cook arrived in it.
    bool unlockedThisVisit = false;

    // Where to stand for a chore about `target`: the spot of the first of `candidates` that
    // has one (see Spots::For). None while the target is left alone, or without a spot.
    std::optional<Spot> SpotFor(const platform::Component* target,
                                const std::vector<const platform::Component*>& candidates) const;
};

class Chore {
public:
    virtual ~Chore() = default;
    Chore(const Chore&) = delete;
    Chore& operator=(const Chore&) = delete;

    // How the trace names the chore.
    virtual const char* Name() const = 0;
    // What it is about: what is left alone when it is given up on, and what the trace names.
    virtual const platform::Component* Target() const = 0;

    // Whether the chore is over: its target gone or switched off, or its own done rule says
    // so (and sets gaveUp when it ended by running out of patience, not by being done).
    bool Over(const ChoreContext& ctx);
    // The cook has come to stand at the spot: the clock of its progress starts.
    void Arrive(const ChoreContext& ctx);
    // A station has taken the cook (chef mode) while this chore was in hand.
    virtual void OnChefMode() {}
    // Asked while standing inside the spot: whether to step out and in again so that the
    // station there sees the cook arrive.
    virtual bool StepOutAndIn(double /*now*/) { return false; }

    Spot spot;
    double started = 0.0;       // game time it was taken up
    double arrivedAt = -1.0;    // first time standing at the spot; negative while on the way
    double lastProgress = 0.0;  // last sign of progress: the arrival, or what the chore counts
    bool steppingOut = false;   // on the way out of the spot, to step in again
    bool gaveUp = false;        // ended for lack of progress: its target is left alone

protected:
    Chore(const Spot& where, double now) : spot(where), started(now) {}

    bool Standing() const { return arrivedAt >= 0; }
    // Seconds standing at the spot (0 while on the way).
    double Stood(double now) const { return Standing() ? now - arrivedAt : 0.0; }

    // The chore's own rule, with its target alive and switched on.
    virtual bool Done(const ChoreContext& ctx) = 0;
    // What the chore notes when the cook first stands at the spot.
    virtual void OnArrival(const ChoreContext& /*ctx*/) {}
};

// A choose rule: the chore to take up now, or none.
using ChoreRule = std::unique_ptr<Chore> (*)(ChoreContext& ctx);

// Makes chore C about `target` when ctx.SpotFor finds a spot for it.
template <class C, class Target, class... Args>
std::unique_ptr<Chore> MakeChore(ChoreContext& ctx, Target* target,
                                 const std::vector<const platform::Component*>& candidates,
                                 Args&&... args) {
    std::optional<Spot> spot = ctx.SpotFor(target, candidates);
    if (!spot) return nullptr;
    return std::make_unique<C>(*spot, ctx.now, target, std::forward<Args>(args)...);
}

}  // namespace bistro::autoplay
