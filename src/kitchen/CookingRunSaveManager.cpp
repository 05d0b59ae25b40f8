/*
 * Remembers across sessions whether a table was cooking, as a 0 or 1 under a key built from its
 * id, and sets the run going again. First activation enables saving and loads; destruction, pause,
 * quit and autosave go through Save. Neither the phase nor the time passed is stored, so a
 * restored run gets newly made ingredients and starts from the beginning.
 */
#include "kitchen/CookingRunSaveManager.h"

#include "items/IItem.h"
#include "items/IItemInfo.h"
#include "items/ItemHelper.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

using namespace bistro::platform;

namespace {

PrefsStore& Prefs() {
    return Application::Current().prefs();
}

}  // namespace

std::string CookingRunSaveManager::ID() const {
    const frame::IDProvider* provider = idProvider.Get();
    return provider ? provider->ID() : std::string();
}

// An absent key and a value of the wrong type both give nullopt. Only Load asks for the warning,
// so repeated saves do not log the same bad value again.
std::optional<int> CookingRunSaveManager::ReadStored(bool warn) const {
    const std::string key = GetPlayerPrefsKey(ID());
    const std::optional<PrefEntry> entry = Prefs().Entry(key);
    if (!entry) return std::nullopt;
    if (entry->type != PrefType::Int) {
        if (warn)
            Log::Warning("'{}' holds no cooking run (\"{}\"); read as never saved", key,
                         entry->text);
        return std::nullopt;
    }
    return Prefs().GetInt(key);
}

bool CookingRunSaveManager::SavedRunUnderWay() const {
    // An absent key counts as 0, and a stored 2 is not a run either.
    return ReadStored(false).value_or(0) == 1;
}

bool CookingRunSaveManager::RunUnderWay() const {
    const CookingTable* t = table.Get();
    const ChefManagerBase* manager = t ? t->ChefManager() : nullptr;
    if (!manager) return false;
    const ChefManagerImpl* impl = manager->Impl();
    // A kind's run is under way from its first phase until it is idle again, also while it
    // waits, cut short, for a cook to come back.
    return impl ? impl->CurrentState() != ChefManagerImpl::StateEnum::idle : manager->IsBusy();
}

void CookingRunSaveManager::Load() {
    const std::optional<int> stored = ReadStored(true);
    if (!stored || *stored == 0) return;
    if (*stored != 1) {
        Log::Warning("'{}' holds {}, not 0 or 1; no cooking run restored", GetPlayerPrefsKey(ID()),
                     *stored);
        return;
    }
    CookingTable* t = table.Get();
    ChefManagerBase* manager = t ? t->ChefManager() : nullptr;
    // A run that is already going takes precedence over the stored one.
    if (!manager || RunUnderWay()) return;
    ChefManagerImpl* impl = manager->Impl();
    items::IItemHolder* lieIn = impl ? impl->RunItemHolder() : nullptr;
    if (impl && !lieIn) {
        Log::Error(
            "station '{}' has a saved cooking run but its kind keeps no ingredients "
            "anywhere; nothing restored",
            ID());
        return;
    }
    ChefManagerBase::Ingredients ingredients;
    ingredients.reserve(t->IngredientHolders().size());
    // One new item is made for each ingredient holder, and the run is restored whole or not at
    // all: if the third of three fails, the two already made are deactivated.
    for (const Ref<CookingTableIngredientHolder>& holder : t->IngredientHolders()) {
        items::IItemInfo* kind = holder ? holder->ingredientInfo : nullptr;
        items::IItem* source = kind ? kind->Template() : nullptr;
        items::IItem* item = source ? source->Create() : nullptr;
        if (!item) {
            Log::Error(
                "station '{}' cannot make the ingredients of its saved cooking run; "
                "nothing restored",
                ID());
            for (const Ref<items::IItem>& made : ingredients)
                if (made) made->sceneObject().SetActive(false);
            return;
        }
        if (lieIn && !items::ItemHelper::AddItemImmediate(item, lieIn)) {
            // This item is not in the list yet, so the loop below would miss it.
            item->sceneObject().SetActive(false);
            Log::Error("station '{}' has no room for its saved cooking run; nothing restored",
                       ID());
            for (const Ref<items::IItem>& made : ingredients)
                if (made) made->sceneObject().SetActive(false);
            return;
        }
        ingredients.emplace_back(item);
    }
    if (!impl) {
        // A plain timed run needs no cook: it starts again at once.
        if (manager->IsAvailable() && t->DishHolder() && t->DishHolder()->HasCapacity()) {
            manager->Run(std::move(ingredients));
        } else {
            for (const Ref<items::IItem>& made : ingredients)
                if (made) made->sceneObject().SetActive(false);
        }
        return;
    }
    // As a run cut short: the kind keeps its ingredients and plays again from its prep.
    impl->currentIngredients = std::move(ingredients);
    impl->SetCurrentState(ChefManagerImpl::StateEnum::prepping);
    // If no cook can start now, the state stays at prepping. RunUnderWay then remains true, and
    // the next save writes 1 again.
    t->TryRunChef();
}

void CookingRunSaveManager::Save() {
    // Before the first activation the stored run has not been restored, so the table would look
    // idle and a save would replace its 1 with 0.
    if (!restored_ || !table) return;
    const bool underWay = RunUnderWay();
    // A table that has never cooked gets no key. Once an integer is stored it is kept current: an
    // idle table with a stored 1 writes 0, so a finished run does not come back.
    if (underWay || ReadStored(false).has_value())
        Prefs().SetInt(GetPlayerPrefsKey(ID()), underWay ? 1 : 0);
}

void CookingRunSaveManager::OnFirstActivated() {
    restored_ = true;
    Load();
}

void CookingRunSaveManager::OnDestroyed() {
    Save();
}

void CookingRunSaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void CookingRunSaveManager::OnApplicationQuit() {
    Save();
}

void CookingRunSaveManager::OnAutosave() {
    Save();
}

}  // namespace bistro::kitchen
