#pragma once
// The autoplayer's player: looks at the restaurant a few times a second, picks the most
// pressing chore from a fixed priority list and carries it out by walking (through
// Steering) and standing still where the game does the rest: on a pad to pay, over cash
// to collect it, at the register to check customers out, at shelves, stations and serving
// tables to hand items over, at a station to cook. It never calls a game operation and
// never moves anything itself. Everything it reads is the scene's state and game time, so
// a run is the same for the same seed.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "autoplay/Spots.h"
#include "autoplay/Steering.h"
#include "autoplay/WorldView.h"
#include "platform/core/Handle.h"

namespace bistro::items {
class IItemInfo;
class IItemHolder;
}  // namespace bistro::items

namespace bistro::platform {
class Component;
}  // namespace bistro::platform

namespace bistro::autoplay {

class PlayerBrain {
public:
    enum class Chore {
        None,
        PayPad,
        Collect,
        Register,
        Fetch,
        Deliver,
        Cook,
        PickDishes,
        Serve,
        ClearPlates,
        DropPlates,
        Trash
    };
    static const char* ChoreName(Chore c);

    // Seconds of game time between two looks at the restaurant.
    static constexpr double kThinkInterval = 0.25;
    // Seconds between two scans for new pieces (an unlock or a load also rescans).
    static constexpr double kScanInterval = 2.0;
    // Seconds of waiting somewhere with nothing happening (no customer paying at the
    // register) before the cook gives up on it.
    static constexpr double kPatience = 15.0;
    // Seconds a chore given up on is left alone before the cook tries it again.
    static constexpr double kRestAfterGivingUp = 30.0;

    explicit PlayerBrain(platform::Application& app)
        : app_(app), view_(app), spots_(app), steering_(app) {}

    // Once per frame, at its end.
    void Tick();
    // Something changed the layout (an unlock, a scene load): look again at the next tick.
    void Invalidate() { rescan_ = true; }

    // Log every chore taken up (for balancing runs).
    bool logChores = false;

    const WorldView& View() const { return view_; }
    Chore CurrentChore() const { return task_.chore; }
    Steering& GetSteering() { return steering_; }

private:
    struct Task {
        Chore chore = Chore::None;
        platform::Ref<platform::Component> target;  // the pad, stack, station... it is about
        const items::IItemInfo* kind = nullptr;     // Fetch: what to take
        int want = 0;                               // Fetch: how many in hand when done
        int had = 0;                                // Fetch: how many in hand at the start
        Spot spot;
        double started = 0.0;
        double arrivedAt = -1.0;  // first time standing inside the spot
        int lastCash = 0;
        double lastProgress = 0.0;
        bool sawChefMode = false;
        bool steppingOut = false;
        int reentries = 0;
        platform::Ref<platform::Component> waitingFor;  // Register: the head of the line
        bool gaveUp = false;  // ended by running out of patience, not by being done
    };
    struct Resting {
        platform::Ref<platform::Component> target;
        double until = 0.0;
    };

    void Scan();
    Task Choose();
    bool Done(Task& t);
    void Carry(Task& t);
    // Leaves t's target alone for kRestAfterGivingUp: no chore is made about it meanwhile.
    void GiveUp(const Task& t, double now);
    bool IsResting(const platform::Component* target) const;
    bool MakeTask(Task& t, Chore chore, const platform::Component* target,
                  std::vector<const platform::Component*> candidates);

    // --- choices
    bool ChooseServe(Task& t);
    bool ChooseDropPlates(Task& t);
    bool ChoosePad(Task& t, bool partial);
    bool ChooseRegister(Task& t);
    bool ChooseClearPlates(Task& t);
    bool ChooseCollect(Task& t, int minimum);
    bool ChooseCooking(Task& t);
    bool ChooseTrash(Task& t);

    // --- what the cook carries
    items::IItemHolder* Hands() const;
    int Carried(const items::IItemInfo* kind) const;
    int FreeHands() const;
    bool CarriesDish() const;
    bool CarriesPlates() const;
    const items::IItemInfo* DirtyPlateKind() const;
    int StackedCash() const;
    // The drop points for leftovers and plates (a washer or trash can), if any.
    std::vector<const platform::Component*> PlateDrops() const;
    std::vector<const platform::Component*> TrashDrops() const;

    platform::Application& app_;
    WorldView view_;
    Spots spots_;
    Steering steering_;
    Task task_;
    std::vector<Resting> resting_;
    double nextThink_ = 0.0;
    double nextScan_ = 0.0;
    bool rescan_ = true;
    glm::vec3 cookPos_{0.0f};
};

}  // namespace bistro::autoplay
