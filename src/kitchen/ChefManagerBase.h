#pragma once
// Runs a cooking table's dishes: one run at a time, played by the station kind on the same
// object (a ChefManagerImpl) or, without one, a plain timed wait. It also tracks who cooks:
// the staff chef assigned to the station and the player while acting as cook.
#include <vector>

#include "characters/humanoids/Humanoid.h"
#include "characters/player/Humanoid_Player.h"
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "items/IItem.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace bistro::kitchen {

class CookingTable;

class ChefManagerBase : public platform::Component {
public:
    static constexpr const char* kClassName = "ChefManagerBase";
    using Ingredients = std::vector<platform::Ref<items::IItem>>;

    // Its current value is the run length in seconds at the current level.
    frame::UpgradeInfo_Float* durationUpgrade = nullptr;
    // Where the cook stands and which way it faces.
    platform::Ref<platform::SceneObject> chefPosition;

    // The manager may start a new run.
    platform::Event<> GotIdle;
    // A run has produced its dish.
    platform::Event<> Finished;

    // The upgraded run length, shortened by an active frenzy.
    float Duration() const;
    platform::Transform* ChefPosition() const;
    CookingTable* Table() const;
    ChefManagerImpl* Impl() const;
    bool HasImpl() const { return Impl() != nullptr; }

    bool IsBusy() const { return isBusy_; }
    // The share of the current run's length that has passed on the game clock, 0..1; 0 while
    // idle. A run resumed after a cancellation counts from its restart.
    float RunProgress() const;
    bool IsAvailable() const;
    bool HasChef() const { return HasMainChef() || HasPlayerChef(); }
    characters::Humanoid* CurrentChef() const;

    bool HasMainChef() const { return static_cast<bool>(mainChef_); }
    characters::Humanoid* MainChef() const { return mainChef_.Get(); }
    // A second chef while one is assigned is ignored; nullptr clears without notice.
    void SetMainChef(characters::Humanoid* chef);
    bool HasPlayerChef() const { return static_cast<bool>(playerChef_); }
    characters::Humanoid_Player* PlayerChef() const { return playerChef_.Get(); }
    void SetPlayerChef(characters::Humanoid_Player* player);

    // Starts a run with these ingredients (possibly none, when the kind resumes a run).
    void Run(Ingredients ingredients);
    // On success the manager is no longer busy; the abandoned run raises nothing.
    bool TryCancelRun();
    bool SupportsCancellation() const;
    bool RequiresNewIngredients() const;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("durationUpgrade", &ChefManagerBase::durationUpgrade);
        b.Field("chefPosition", &ChefManagerBase::chefPosition);
        b.Rule("durationUpgrade", "must name the run-length upgrade",
               [](const ChefManagerBase& c) { return c.durationUpgrade != nullptr; });
        b.Rule("chefPosition", "must name where the cook stands",
               [](const ChefManagerBase& c) { return static_cast<bool>(c.chefPosition); });
    }

private:
    platform::Sequence RunSequence(Ingredients ingredients);
    float UpgradedDuration() const;
    void ProduceDishWithoutStation();

    platform::Ref<CookingTable> table_;
    platform::Ref<ChefManagerImpl> impl_;
    platform::Ref<characters::Humanoid> mainChef_;
    platform::Ref<characters::Humanoid_Player> playerChef_;
    platform::SequenceHandle runSequence_;
    bool isBusy_ = false;
    double runStarted_ = 0.0;  // game seconds
    float runLength_ = 0.0f;   // seconds, as the run started
};

}  // namespace bistro::kitchen
