/*
 * Drives one cooking run at a time and tracks the two possible cooks. Run starts a sequence that
 * marks the manager busy, plays the station kind's run or waits and makes the dish itself, then
 * raises Finished and, a frame later, GotIdle. Run itself checks nothing, so a caller has to ask
 * IsAvailable first. Availability, progress and cancellation depend on isBusy_, which therefore
 * has to change together with the sequence and the kind's state.
 */
#include "kitchen/ChefManagerBase.h"

#include <algorithm>

#include "frenzy/FrenzyManager.h"
#include "items/IItemInfo.h"
#include "items/ItemHelper.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerBase::OnCreated() {
    table_ = sceneObject().GetComponentInParent<CookingTable>(true);
    impl_ = GetComponent<ChefManagerImpl>();
    if (!table_)
        Log::Error("Chef manager '{}' has no cooking table above it", sceneObject().name());
}

CookingTable* ChefManagerBase::Table() const {
    // Tables ask before this component is created when they are created first.
    if (!wasCreated()) return sceneObject().GetComponentInParent<CookingTable>(true);
    return table_.Get();
}

ChefManagerImpl* ChefManagerBase::Impl() const {
    if (!wasCreated()) return GetComponent<ChefManagerImpl>();
    return impl_.Get();
}

Transform* ChefManagerBase::ChefPosition() const {
    SceneObject* spot = chefPosition.Get();
    return spot ? &spot->transform() : nullptr;
}

float ChefManagerBase::UpgradedDuration() const {
    return durationUpgrade ? durationUpgrade->CurrentValue() : 0.0f;
}

float ChefManagerBase::Duration() const {
    // An upgraded length of 12 s under a multiplier of 2 gives 6 s.
    return UpgradedDuration() / frenzy::FrenzyManager::CurrentEffectiveMultiplier();
}

bool ChefManagerBase::IsAvailable() const {
    if (isBusy_) return false;
    ChefManagerImpl* impl = Impl();
    // A cook is needed only when there is a kind and it asks for one; a plain timed table is
    // available whenever it is not busy.
    return !impl || !impl->RequiresChef() || HasMainChef() || HasPlayerChef();
}

characters::Humanoid* ChefManagerBase::CurrentChef() const {
    if (HasMainChef()) return MainChef();
    return PlayerChef();
}

void ChefManagerBase::SetMainChef(characters::Humanoid* chef) {
    if (!chef) {
        mainChef_.Reset();
        return;
    }
    // Replacing a chef takes two calls: nullptr first, then the new one.
    if (HasMainChef()) return;
    mainChef_ = chef;
    // A station that lacked a cook can become available through this assignment, so the event goes
    // out although no run has ended. During a run it is left to the run's own end.
    if (!isBusy_) GotIdle.Raise();
}

void ChefManagerBase::SetPlayerChef(characters::Humanoid_Player* player) {
    // Unlike the staff chef, a new player replaces the one before, and nullptr clears it.
    playerChef_ = player;
    if (player && !isBusy_) GotIdle.Raise();
}

bool ChefManagerBase::SupportsCancellation() const {
    ChefManagerImpl* impl = Impl();
    return impl && impl->SupportsCancellation();
}

bool ChefManagerBase::RequiresNewIngredients() const {
    ChefManagerImpl* impl = Impl();
    return !impl || impl->RequiresNewIngredients();
}

void ChefManagerBase::Run(Ingredients ingredients) {
    runSequence_ = StartSequence("RunSequence", RunSequence(std::move(ingredients)));
}

bool ChefManagerBase::TryCancelRun() {
    ChefManagerImpl* impl = Impl();
    // The kind decides first; when it refuses, the busy flag and the sequence stay untouched.
    if (!impl || !impl->TryCancelRun()) return false;
    isBusy_ = false;
    // A finishing phase completes on its own and this run then ends as usual; any other
    // cancelled run is abandoned here, so it raises neither Finished nor GotIdle.
    if (impl->CurrentState() != ChefManagerImpl::StateEnum::finishing) StopSequence(runSequence_);
    return true;
}

float ChefManagerBase::RunProgress() const {
    if (!isBusy_) return 0.0f;
    // A run without length counts as complete, which also avoids dividing by zero.
    if (runLength_ <= 0.0f) return 1.0f;
    // A run of 8 s started at 100 reads 0.25 at 102. The clamp holds it at 1 when the run takes
    // longer than its planned length.
    const double share = (app().time().time - runStarted_) / static_cast<double>(runLength_);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

Sequence ChefManagerBase::RunSequence(Ingredients ingredients) {
    isBusy_ = true;
    runStarted_ = app().time().time;
    runLength_ = Impl() ? Duration() : UpgradedDuration();
    if (ChefManagerImpl* impl = Impl()) {
        // The component can be destroyed while this sequence is suspended, so the check after the
        // wait goes through a Ref and not the raw pointer.
        Ref<ChefManagerImpl> implRef(impl);
        co_await impl->Run(this, std::move(ingredients));
        // The kind's run was stopped without coming back to idle (its component went away):
        // nothing was produced, so nothing is announced.
        if (!implRef || implRef->CurrentState() != ChefManagerImpl::StateEnum::idle) {
            isBusy_ = false;
            co_return;
        }
    } else {
        ChefManagerImpl::Ingredients hidden = ingredients;
        for (const Ref<items::IItem>& ingredient : hidden) {
            if (items::IItem* item = ingredient.Get()) item->sceneObject().SetActive(false);
        }
        // A frenzy shortens a table without a station kind as much as any other.
        co_await WaitSeconds(Duration());
        ProduceDishWithoutStation();
    }
    // Listeners to Finished still find the manager busy. The flag is cleared a frame later and
    // before GotIdle, so a listener to that event can start the next run at once.
    Finished.Raise();
    co_await NextFrame();
    isBusy_ = false;
    GotIdle.Raise();
}

void ChefManagerBase::ProduceDishWithoutStation() {
    CookingTable* table = Table();
    items::IItemInfo* kind = table ? table->DishInfo() : nullptr;
    items::IItem* prototype = kind ? kind->Template() : nullptr;
    if (!prototype) {
        Log::Error("Chef manager '{}' has no dish template to cook from", sceneObject().name());
        return;
    }
    items::IItem* dish = prototype->Create();
    if (!dish) return;
    // This path does not wait for room: a dish that cannot be placed now is deactivated.
    if (!table->DishHolder() || !items::ItemHelper::AddItemImmediate(dish, table->DishHolder())) {
        dish->sceneObject().SetActive(false);
    }
}

}  // namespace bistro::kitchen
