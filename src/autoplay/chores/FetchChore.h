#pragma once
// Fetching an ingredient: for a station that cannot run for want of one, a trip to the
// fullest shelf of a missing kind not in hand yet, standing there until enough is in hand.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::items {
class IItemInfo;
class ItemGenerator;
}  // namespace bistro::items

namespace bistro::autoplay {

struct StationNeed;

class FetchChore final : public Chore {
public:
    static constexpr const char* kName = "fetch an ingredient";
    // Waiting at the shelf lasts as long as it takes to make what is wanted, plus a margin,
    // and never less than kShortestWaitSeconds.
    static constexpr double kShortestWaitSeconds = 2.0;  // seconds [Limit: > 0]
    static constexpr double kWaitMarginSeconds = 0.5;    // seconds [Limit: >= 0]

    // One trip round the shelves for every missing kind not in hand yet (then one delivery
    // of everything): the free hands are shared among the kinds still to fetch.
    static std::unique_ptr<Chore> ChooseAt(ChoreContext& ctx, const StationNeed& need);

    FetchChore(const Spot& spot, double now, items::ItemGenerator* shelf,
               const items::IItemInfo* kind, int want, int had);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<items::ItemGenerator> shelf_;
    const items::IItemInfo* kind_ = nullptr;
    int want_ = 0;  // how many in hand when done
    int had_ = 0;   // how many in hand when taken up
};

}  // namespace bistro::autoplay
