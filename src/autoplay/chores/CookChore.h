#pragma once
// Cooking: standing at a station that needs a chef and has none, until it takes the cook
// (chef mode) and lets go again.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {
class CookingTable;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

struct StationNeed;

class CookChore final : public Chore {
public:
    static constexpr const char* kName = "cook";
    // Standing in the cook zone this long without the station taking the cook: step out
    // and in again, so that it sees the cook arrive.
    static constexpr double kStepInSeconds = 0.6;  // seconds [Limit: > 0]
    // Step-ins the station may ignore; one more and the cook gives up on it.
    static constexpr int kIgnoredStepIns = 3;  // step-ins [Limit: >= 0]

    // The station, when its dish is needed, it could run now and it wants a chef that it
    // does not have.
    static std::unique_ptr<Chore> ChooseAt(ChoreContext& ctx, const StationNeed& need);

    CookChore(const Spot& spot, double now, kitchen::CookingTable* table);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;
    void OnChefMode() override { sawChefMode_ = true; }
    bool StepOutAndIn(double now) override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<kitchen::CookingTable> table_;
    bool sawChefMode_ = false;
    int stepIns_ = 0;  // times stepped out and in again
};

}  // namespace bistro::autoplay
