#pragma once
// Taking finished dishes from a station, while a serving table for them has room: they are
// what customers wait for.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::items {
class IItemInfo;
}  // namespace bistro::items

namespace bistro::kitchen {
class CookingTable;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

struct StationNeed;

class PickDishesChore final : public Chore {
public:
    static constexpr const char* kName = "take dishes";
    // Standing at the station this long ends the chore even with dishes left.
    static constexpr double kStandSeconds = 3.0;  // seconds [Limit: > 0]

    // The station's dishes, when it has some, a serving table has room for them and the
    // cook a free hand.
    static std::unique_ptr<Chore> ChooseAt(ChoreContext& ctx, const StationNeed& need);

    PickDishesChore(const Spot& spot, double now, kitchen::CookingTable* table,
                    const items::IItemInfo* dish, int had);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<kitchen::CookingTable> table_;
    const items::IItemInfo* dish_ = nullptr;
    int had_ = 0;  // dishes in hand when taken up
};

}  // namespace bistro::autoplay
