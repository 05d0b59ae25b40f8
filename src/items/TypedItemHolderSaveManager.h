#pragma once
// Keeps the number of items of a holder (a serving table's stock, a shelf) across launches
// under "itemCount_" + id. Only the count is kept: on restore every item is of the holder's
// first allowed kind, placed at once in its slot.
//
// A holder that never held anything writes no key; one that held items and was emptied
// writes 0. Items still flying in count. Restored items that do not fit go back to their
// pool; they never stay in the world outside a holder.
//
// Counts are written when the manager is destroyed, on pause and on quit, and also just
// before its scene unloads, while the holder surely still exists (the unload destroys the
// scene's object trees one after another, the holder's may go first).
#include <optional>
#include <string>

#include "frame/store/IDProvider.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::items {

class TypedItemHolderSaveManager : public platform::Component {
public:
    static constexpr const char* kClassName = "TypedItemHolderSaveManager";
    static constexpr const char* kKeyPrefix = "itemCount_";

    platform::Ref<TypedItemHolder> itemHolder;
    platform::Ref<frame::IDProvider> idProvider;

    std::string ID() const;
    TypedItemHolder* ItemHolder() const { return itemHolder.Get(); }

    // A count is stored under this holder's key (a value of another type counts as none).
    bool IsSaved() const;
    int SavedItemCount() const;
    void SetSavedItemCount(int count) { SetSavedItemCount(ID(), count); }

    // Places the saved number of items of the first allowed kind in the holder at once.
    void Load();
    // Writes the holder's count when it holds items or held some before. Nothing before the
    // restore ran: an unrestored holder would overwrite its saved stock.
    void Save();
    // Writes the holder's count now, whatever it is.
    void ForceSave();

    static std::string GetPlayerPrefsKey(const std::string& id) { return kKeyPrefix + id; }
    static void SetSavedItemCount(const std::string& id, int count);
    static void ResetSavedItemCount(const std::string& id);
    static int GetSavedItemCount(const std::string& id);

    void OnFirstActivated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnAutosave() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &TypedItemHolderSaveManager::itemHolder);
        b.Field("idProvider", &TypedItemHolderSaveManager::idProvider);
        b.Rule("itemHolder", "must name the holder it saves",
               [](const TypedItemHolderSaveManager& m) { return static_cast<bool>(m.itemHolder); });
        b.Rule("idProvider", "must name the id the key is formed from",
               [](const TypedItemHolderSaveManager& m) { return static_cast<bool>(m.idProvider); });
        b.Rule("itemHolder",
               "must allow at least one kind (restored items are of the first), or carry an item "
               "generator that sets it",
               [](const TypedItemHolderSaveManager& m) {
                   return RestorableKindKnown(m.itemHolder.Get());
               });
    }
    // Whether a restore will know what to create: the holder allows a kind, or a generator
    // on its object restricts it to one when created.
    static bool RestorableKindKnown(const TypedItemHolder* holder);

private:
    // The stored count; none when absent or (with one warning when `warn`) not an int.
    std::optional<int> ReadStored(bool warn) const;

    bool restored_ = false;
};

}  // namespace bistro::items
