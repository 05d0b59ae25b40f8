#pragma once
// What the autoplayer sees of the restaurant: the pieces a player looks at, read from the
// engine's lists by class whenever asked (they follow every piece added or destroyed, so
// nothing is rescanned), the cook and the purse found again at each Rescan, and the few
// derived answers the player's choices need.
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::characters {
class Humanoid_Player;
}  // namespace bistro::characters

namespace bistro::economy {
class ResourceInfo;
class ResourceManager;
class ResourceOffloader;
class ResourceStack;
}  // namespace bistro::economy

namespace bistro::items {
class ItemGenerator;
class ItemHolderTransferManager;
class IItemInfo;
}  // namespace bistro::items

namespace bistro::progression {
class Unlockable;
}  // namespace bistro::progression

namespace bistro::customers {
class DiningSeat;
class DiningTable;
class DishTable;
class Register;
}  // namespace bistro::customers

namespace bistro::kitchen {
class CookingTable;
class DishWasher;
class PlayerChefManager;
class TrashCan;
}  // namespace bistro::kitchen

namespace bistro::worlds {
class WorldTrigger;
}  // namespace bistro::worlds

namespace bistro::autoplay {

class WorldView {
public:
    explicit WorldView(platform::Application& app) : app_(app) {}

    // Finds the cook and the purse again (after a load or an unlock, and now and then).
    void Rescan();

    characters::Humanoid_Player* Cook() const;
    // The player's purse (where payments come from) and the kind pads take.
    economy::ResourceManager* Purse() const;
    economy::ResourceInfo* CashKind() const { return cash_; }
    int Cash() const;

    // Every pad of the loaded scenes, active or not, in scene order.
    std::vector<progression::Unlockable*> Unlockables() const;
    // Pads the cook can pay now: available, shown, locked and not advertisement-only.
    std::vector<progression::Unlockable*> PayablePads() const;
    std::vector<economy::ResourceStack*> Stacks() const;
    std::vector<economy::ResourceOffloader*> Offloaders() const;
    std::vector<customers::Register*> Registers() const;
    std::vector<customers::DishTable*> DishTables() const;
    std::vector<customers::DiningSeat*> Seats() const;
    std::vector<customers::DiningTable*> DiningTables() const;
    std::vector<items::ItemGenerator*> Shelves() const;
    std::vector<items::ItemHolderTransferManager*> Transfers() const;
    std::vector<kitchen::CookingTable*> CookingTables() const;
    std::vector<kitchen::PlayerChefManager*> PlayerChefManagers() const;
    std::vector<kitchen::DishWasher*> Washers() const;
    std::vector<kitchen::TrashCan*> TrashCans() const;
    std::vector<worlds::WorldTrigger*> TravelPoints() const;

    // Customers in line at serving tables of `dish` (same id).
    int WaitingFor(const items::IItemInfo* dish) const;

private:
    // Every one in the loaded scenes, active or not, in scene order.
    template <class T>
    std::vector<T*> All() const;
    // Those of All() that are active and enabled.
    template <class T>
    std::vector<T*> Active() const;

    platform::Application& app_;
    platform::Ref<characters::Humanoid_Player> cook_;
    platform::Ref<economy::ResourceManager> purse_;
    economy::ResourceInfo* cash_ = nullptr;
};

}  // namespace bistro::autoplay
