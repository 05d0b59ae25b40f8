#pragma once
// Boarding at the travel point: once every pad of the world is unlocked, the cook walks onto
// the travel point and stands there until the vehicle takes it. A world that was finished
// before this visit (a return to it) is left only for a world that still has pads to unlock,
// so that two finished worlds never send the cook back and forth.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::worlds {
class WorldTrigger;
}  // namespace bistro::worlds

namespace bistro::autoplay {

class BoardChore final : public Chore {
public:
    static constexpr const char* kName = "board at the travel point";
    // Standing on the point this long without boarding (the point cannot travel): given up.
    static constexpr double kBoardWaitSeconds = 10.0;  // seconds [Limit: > 0]

    // The first active travel point, when every pad of the world is unlocked and either a
    // pad was unlocked in this visit or the point's world still has pads to unlock (or was
    // never visited).
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    BoardChore(const Spot& spot, double now, worlds::WorldTrigger* point);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<worlds::WorldTrigger> point_;
};

}  // namespace bistro::autoplay
