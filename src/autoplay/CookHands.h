#pragma once
// What the cook carries, as the chores ask about it.
#include <string>

namespace bistro::items {
class IItemHolder;
class IItemInfo;
}  // namespace bistro::items

namespace bistro::autoplay {

class WorldView;

class CookHands {
public:
    explicit CookHands(const WorldView& view) : view_(view) {}

    // The cook's holder; null without a cook.
    items::IItemHolder* Holder() const;
    int Carried(const items::IItemInfo* kind) const;
    // Room left in hand.
    int Free() const;
    bool CarriesDish() const;
    // The kind the seats leave behind (the first seat that names one), if any.
    const items::IItemInfo* DirtyPlateKind() const;
    bool CarriesPlates() const;
    // The ids of what is in hand, each after a space (for the trace).
    std::string Describe() const;

private:
    const WorldView& view_;
};

}  // namespace bistro::autoplay
