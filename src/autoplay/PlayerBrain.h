#pragma once
// The autoplayer's player: looks at the restaurant a few times a second, takes up the first
// chore its priority table finds and carries it out by walking (through Steering) and
// standing still where the game does the rest: on a pad to pay, over cash to collect it,
// at the register to check customers out, at shelves, stations and serving tables to hand
// items over, at a station to cook. It never calls a game operation and never moves
// anything itself. Everything it reads is the scene's state and game time, so a run is the
// same for the same seed.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "autoplay/CookHands.h"
#include "autoplay/LeaveAloneMemory.h"
#include "autoplay/SpotWalker.h"
#include "autoplay/Spots.h"
#include "autoplay/Steering.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Chore.h"

namespace bistro::autoplay {

class PlayerBrain {
public:
    // Between two looks at the restaurant.
    static constexpr double kThinkSeconds = 0.25;  // seconds [Limit: > 0]
    // Between two looks for the cook, the purse and the trigger volumes (an unlock or a load
    // also looks again); the pieces themselves are read live (WorldView).
    static constexpr double kScanSeconds = 2.0;  // seconds [Limit: > 0]
    // No chore takes longer than this, walking included.
    static constexpr double kChoreLimitSeconds = 30.0;  // seconds [Limit: > 0]
    // A chore over its limit that has seen no progress for this long is given up on (its
    // target left alone for a while), not only dropped.
    static constexpr double kStalledSeconds = 15.0;  // seconds [Limit: > 0]
    // What the trace and CurrentChoreName call having no chore.
    static constexpr const char* kNoChore = "none";

    // The choose rules in order of priority: the first that finds a chore wins.
    static const std::vector<ChoreRule>& Priorities();

    explicit PlayerBrain(platform::Application& app)
        : app_(app),
          view_(app),
          hands_(view_),
          spots_(app),
          steering_(app),
          walker_(app, steering_) {}

    // Once per frame, at its end.
    void Tick();
    // Something changed the layout (an unlock, a scene load): look again at the next tick.
    void Invalidate() { rescan_ = true; }
    // A pad was unlocked: the world was played in this visit (see BoardChore).
    void NoteUnlock() { unlockedThisVisit_ = true; }
    // A world scene was loaded: a new visit starts.
    void NoteArrival() { unlockedThisVisit_ = false; }

    // Log every chore taken up (for balancing runs).
    bool logChores = false;

    const WorldView& View() const { return view_; }
    // The chore in hand, if any.
    const Chore* CurrentChore() const { return chore_.get(); }
    template <class C>
    const C* CurrentChoreAs() const {
        return dynamic_cast<const C*>(chore_.get());
    }
    const char* CurrentChoreName() const { return chore_ ? chore_->Name() : kNoChore; }
    Steering& GetSteering() { return steering_; }

private:
    void Scan();
    // The zones of the shelves the cook walks round on its way: all but the one the chore in
    // hand is about, while its hands have room (a full-handed cook takes nothing).
    std::vector<platform::Aabb> KeepOut() const;
    ChoreContext Context(double now);
    std::unique_ptr<Chore> Choose(double now);

    platform::Application& app_;
    WorldView view_;
    CookHands hands_;
    Spots spots_;
    Steering steering_;
    SpotWalker walker_;
    LeaveAloneMemory leftAlone_;
    std::unique_ptr<Chore> chore_;
    double nextThink_ = 0.0;
    double nextScan_ = 0.0;
    bool unlockedThisVisit_ = false;
    bool rescan_ = true;
    glm::vec3 cookPos_{0.0f};
    std::vector<platform::Aabb> shelfZones_;
};

}  // namespace bistro::autoplay
