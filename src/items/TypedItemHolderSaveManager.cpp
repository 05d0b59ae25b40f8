/*
 * Carries a holder's item count through the preference store from one run to the next. The first
 * activation marks the manager as restored and then loads; destruction, pause, quit and autosave
 * all go through Save, which does nothing until that mark is set. The instance's own reads pass
 * through ReadStored, which tells a missing or wrongly typed value from a stored 0.
 */
#include "items/TypedItemHolderSaveManager.h"

#include <vector>

#include "items/IItem.h"
#include "items/ItemGenerator.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

using namespace bistro::platform;

namespace {

PrefsStore& Prefs() {
    return Application::Current().prefs();
}

}  // namespace

bool TypedItemHolderSaveManager::RestorableKindKnown(const TypedItemHolder* holder) {
    if (!holder) return true;  // reported by the rule on the reference itself
    if (!holder->AllowedItems().empty()) return true;
    const ItemGenerator* generator = holder->sceneObject().GetComponent<ItemGenerator>();
    return generator && generator->itemInfo;
}

std::string TypedItemHolderSaveManager::ID() const {
    const frame::IDProvider* provider = idProvider.Get();
    return provider ? provider->ID() : std::string();
}

// Checks the entry's type before GetInt, so a value of another type gives no count instead of a
// number. Only Load asks for the warning; the frequent IsSaved checks stay quiet.
std::optional<int> TypedItemHolderSaveManager::ReadStored(bool warn) const {
    const std::string key = GetPlayerPrefsKey(ID());
    const std::optional<PrefEntry> entry = Prefs().Entry(key);
    if (!entry) return std::nullopt;
    if (entry->type != PrefType::Int) {
        if (warn)
            Log::Warning("'{}' holds no item count (\"{}\"); read as never saved", key,
                         entry->text);
        return std::nullopt;
    }
    return Prefs().GetInt(key);
}

bool TypedItemHolderSaveManager::IsSaved() const {
    return ReadStored(false).has_value();
}

int TypedItemHolderSaveManager::SavedItemCount() const {
    return ReadStored(false).value_or(0);
}

void TypedItemHolderSaveManager::SetSavedItemCount(const std::string& id, int count) {
    Prefs().SetInt(GetPlayerPrefsKey(id), count);
}

void TypedItemHolderSaveManager::ResetSavedItemCount(const std::string& id) {
    Prefs().DeleteKey(GetPlayerPrefsKey(id));
}

int TypedItemHolderSaveManager::GetSavedItemCount(const std::string& id) {
    return Prefs().GetInt(GetPlayerPrefsKey(id), 0);
}

void TypedItemHolderSaveManager::Load() {
    TypedItemHolder* holder = itemHolder.Get();
    const int count = ReadStored(true).value_or(0);
    // A missing value, a stored 0 and a negative count all end here, before the kinds are looked
    // at, so a holder with nothing to restore logs no error.
    if (!holder || count <= 0) return;
    const std::vector<ItemInfoBase*>& kinds = holder->AllowedItems();
    IItem* source = kinds.empty() || !kinds.front() ? nullptr : kinds.front()->Template();
    if (!source) {
        Log::Error(
            "saved holder '{}' has {} items saved but no allowed kind to make them of; "
            "nothing restored",
            ID(), count);
        return;
    }
    // With 5 saved and room for 3, the fourth item is created, refused and deactivated, and the
    // fifth is never made.
    for (int i = 0; i < count; ++i) {
        IItem* item = source->Create();
        if (!item) return;
        if (!ItemHelper::AddItemImmediate(item, holder)) {
            // More saved than fits now (a smaller capacity): the rest are not made at all.
            item->sceneObject().SetActive(false);
            return;
        }
    }
}

void TypedItemHolderSaveManager::Save() {
    const TypedItemHolder* holder = itemHolder.Get();
    if (!holder || !restored_) return;
    const int total = holder->TotalItemCount();
    // A value of another type counts as unsaved here: an empty holder leaves it in place, while a
    // total above 0 replaces it.
    if (total > 0 || IsSaved()) SetSavedItemCount(total);
}

// Does not check restored_, so a call before the first activation replaces the stored count with
// whatever the holder has at that moment.
void TypedItemHolderSaveManager::ForceSave() {
    if (const TypedItemHolder* holder = itemHolder.Get())
        SetSavedItemCount(holder->TotalItemCount());
}

void TypedItemHolderSaveManager::OnFirstActivated() {
    // Set whatever Load finds, so a holder with nothing stored yet can still be saved later.
    restored_ = true;
    Load();
}

void TypedItemHolderSaveManager::OnDestroyed() {
    Save();
}

void TypedItemHolderSaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void TypedItemHolderSaveManager::OnApplicationQuit() {
    Save();
}

void TypedItemHolderSaveManager::OnAutosave() {
    Save();
}

}  // namespace bistro::items
