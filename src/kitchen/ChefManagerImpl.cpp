/*
 * Plays a station's run as a state machine over prep, main and finish, and gives the kinds helpers
 * for moving ingredients and dishes. Run is the outer sequence that the manager awaits; it starts
 * or joins RunInternal, which moves currentState_ forward and finally back to idle. TryCancelRun
 * stops the inner sequences but leaves the state and currentIngredients alone, because the next
 * Run resumes from those two.
 */
#include "kitchen/ChefManagerImpl.h"

#include "items/IItemInfo.h"
#include "items/ItemHelper.h"
#include "items/TypedItemHolder.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/SequenceScheduler.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void ChefManagerImpl::SetCurrentState(StateEnum state) {
    // Stored before the event, so listeners that read CurrentState see the new phase.
    currentState_ = state;
    StateChanged.Raise();
}

Sequence ChefManagerImpl::RunPrep(platform::Ref<ChefManagerBase> /*chefManager*/,
                                  Ingredients /*ingredients*/) {
    co_return;
}

Sequence ChefManagerImpl::RunMain(platform::Ref<ChefManagerBase> /*chefManager*/,
                                  Ingredients /*ingredients*/) {
    co_return;
}

Sequence ChefManagerImpl::RunFinish(platform::Ref<ChefManagerBase> /*chefManager*/,
                                    Ingredients /*ingredients*/) {
    co_return;
}

Sequence ChefManagerImpl::Run(platform::Ref<ChefManagerBase> chefManager, Ingredients ingredients) {
    // A finishing phase goes on after a cancel request, and its manager is free again: a cook
    // arriving then joins that run instead of playing the finish a second time.
    if (app().sequences().IsRunning(runSequence_)) {
        if (!ingredients.empty()) Log::Error("Got new ingredients despite not needing them");
    } else {
        runSequence_ =
            StartSequence("RunInternal", RunInternal(chefManager, std::move(ingredients)));
    }
    // A new run and a joined one wait on the same handle, so both go on when the inner sequence
    // ends.
    co_await WaitFor(runSequence_);
}

Sequence ChefManagerImpl::RunInternal(platform::Ref<ChefManagerBase> chefManager,
                                      Ingredients ingredients) {
    // Only a run from idle takes new ingredients. After a cancellation in running, the next Run
    // should pass an empty list: prep is skipped and RunMain starts over with the ingredients kept
    // from before.
    if (currentState_ == StateEnum::idle) {
        currentIngredients = std::move(ingredients);
        SetCurrentState(StateEnum::prepping);
    } else if (!ingredients.empty()) {
        Log::Error("Got new ingredients despite not needing them");
    }
    // Separate checks rather than a switch, so a run enters at its saved phase and falls through
    // to the later ones. Each state is set before its phase plays, which is what lets a cancelled
    // phase be the one that restarts.
    if (currentState_ == StateEnum::prepping) {
        co_await RunPrep(chefManager, currentIngredients);
        SetCurrentState(StateEnum::running);
    }
    if (currentState_ == StateEnum::running) {
        // A separate sequence, so that a cancellation can stop the main phase on its own.
        runMainSequence_ = StartSequence("RunMain", RunMain(chefManager, currentIngredients));
        co_await WaitFor(runMainSequence_);
        SetCurrentState(StateEnum::finishing);
    }
    if (currentState_ == StateEnum::finishing) {
        co_await RunFinish(chefManager, currentIngredients);
    }
    // currentIngredients is not cleared here; the old handles stay until a later run replaces
    // them.
    SetCurrentState(StateEnum::idle);
}

bool ChefManagerImpl::TryCancelRun() {
    if (!SupportsCancellation()) return false;
    switch (currentState_) {
        case StateEnum::finishing:
            // Nothing is stopped, yet the answer is true. The manager reads the unchanged state
            // afterwards to learn that it must let its own sequence finish too.
            return true;
        case StateEnum::running:
            // RunInternal is waiting for the main phase, so it is stopped first; if it were still
            // alive when that phase stops, its wait could end and move the state on to finishing.
            // CancelRunMain comes last, when the main phase can no longer show anything new.
            StopSequence(runSequence_);
            StopSequence(runMainSequence_);
            CancelRunMain();
            return true;
        case StateEnum::prepping:
            // Prep is awaited directly inside RunInternal and has no handle of its own, so this
            // one stop is enough.
            StopSequence(runSequence_);
            return true;
        case StateEnum::idle:
            return false;
    }
    return false;
}

// An ingredient destroyed since the run began leaves an empty handle, which is skipped here and in
// HideIngredients.
void ChefManagerImpl::SendIngredients(const Ingredients& ingredients, items::IItemHolder* to) {
    if (!to) {
        Log::Error("A station sent its ingredients to a missing holder");
        return;
    }
    for (const Ref<items::IItem>& ingredient : ingredients) {
        items::IItem* item = ingredient.Get();
        // A resumed prep sends them again; one already there must not be held twice.
        if (item && !to->HasItem(item)) items::ItemHelper::AddItem(item, to, 0.0f);
    }
}

void ChefManagerImpl::HideIngredients(const Ingredients& ingredients) {
    for (const Ref<items::IItem>& ingredient : ingredients) {
        if (items::IItem* item = ingredient.Get()) item->sceneObject().SetActive(false);
    }
}

items::IItem* ChefManagerImpl::MakeDish(platform::Ref<ChefManagerBase> chefManager,
                                        glm::vec3 position, glm::quat rotation) {
    CookingTable* table = chefManager ? chefManager->Table() : nullptr;
    items::IItemInfo* kind = table ? table->DishInfo() : nullptr;
    items::IItem* prototype = kind ? kind->Template() : nullptr;
    if (!prototype) {
        Log::Error("Station '{}' has no dish template to cook from", sceneObject().name());
        return nullptr;
    }
    items::IItem* dish = prototype->Create();
    // A failed Create also gives nullptr, but without a log entry, so callers have to check the
    // result.
    if (!dish) return nullptr;
    dish->transform().SetPositionAndRotation(position, rotation);
    return dish;
}

Sequence ChefManagerImpl::HandDishOver(platform::Ref<ChefManagerBase> chefManager,
                                       Ref<items::IItem> dish) {
    CookingTable* table = chefManager ? chefManager->Table() : nullptr;
    Ref<items::IItemHolder> to(table ? table->DishHolder() : nullptr);
    // Dish and holder are both looked up again on each pass, since either can be destroyed during
    // the frame wait. The loop ends when the dish is gone, the holder is gone or the dish has been
    // accepted.
    while (items::IItem* d = dish.Get()) {
        items::IItemHolder* holder = to.Get();
        if (!holder) {
            Log::Warning("Station '{}' has no dish holder; its dish is dropped",
                         sceneObject().name());
            d->sceneObject().SetActive(false);
            break;
        }
        if (items::ItemHelper::AddItem(d, holder, 0.0f)) break;
        // The run started with room, but the holder can fill while it cooks (an item that a
        // worker could not take goes back to it). The dish waits on the station for room: a
        // cooked dish is never thrown away.
        co_await NextFrame();
    }
    // Each way out of the loop leads here, so a dropped dish also costs the quarter second.
    co_await WaitSeconds(0.25f);
}

Sequence ChefManagerImpl::StandardFinish(platform::Ref<ChefManagerBase> chefManager,
                                         items::IItemHolder* holder, Ingredients ingredients) {
    if (!holder) {
        Log::Error("Station '{}' finished without its holder", sceneObject().name());
        co_return;
    }
    // The holder lets go of the ingredients before they are hidden and before the dish is made. It
    // is a raw pointer, so it is used only up to the first co_await; after that it may no longer
    // exist.
    holder->ForceReleaseAllItems();
    HideIngredients(ingredients);
    items::IItem* dish =
        MakeDish(chefManager, holder->GetWorldPosition(0), holder->GetWorldRotation(0));
    // Without a dish the phase simply ends, and the run still returns to idle.
    if (dish) co_await HandDishOver(chefManager, Ref<items::IItem>(dish));
}

}  // namespace bistro::kitchen
