/*
 * Stores the ids of the holder save managers it finds as a JSON object in the preferences, under
 * one key per world, and reads them back. Writer, reader and existence check share one key
 * builder, which takes a world number, one above the current world index.
 */
#include "items/WorldItemHolderSaveManagerIdSaver.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "frame/loading/WorldIndexManager.h"
#include "items/TypedItemHolderSaveManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/BoundedJson.h"

namespace bistro::items {

using namespace bistro::platform;

namespace {
// Without a live manager the index comes from the stored preference, or is 0 when nothing is
// stored.
int CurrentWorldIndex() {
    if (const frame::WorldIndexManager* m = frame::WorldIndexManager::Instance()) {
        return m->CurrentWorldIndex();
    }
    return Application::Current().prefs().GetInt(frame::WorldIndexManager::kCurrentWorldIndexKey,
                                                 0);
}
}  // namespace

void WorldItemHolderSaveManagerIdSaver::SaveCurrentWorldItemHolderSaveManagerIds() {
    Application& app = Application::Current();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TypedItemHolderSaveManager* m :
         app.FindObjectsOfType<TypedItemHolderSaveManager>(true)) {
        list.push_back(m->ID());
    }
    nlohmann::ordered_json holder = nlohmann::ordered_json::object();
    holder["list"] = std::move(list);
    // World index 0 is saved under "w1_itemHolderIds". The new list replaces the one stored
    // before; the two are not merged.
    app.prefs().SetString(GetWorldItemHolderSaveManagerIdsPlayerPrefsKey(CurrentWorldIndex() + 1),
                          holder.dump());
}

std::string WorldItemHolderSaveManagerIdSaver::GetWorldItemHolderSaveManagerIdsPlayerPrefsKey(
    int worldNumber) {
    return fmt::format("w{}_itemHolderIds", worldNumber);
}

std::vector<std::string> WorldItemHolderSaveManagerIdSaver::GetWorldItemHolderSaveManagerIds(
    int worldNumber) {
    const std::string key = GetWorldItemHolderSaveManagerIdsPlayerPrefsKey(worldNumber);
    PrefsStore& prefs = Application::Current().prefs();
    std::vector<std::string> ids;
    // A number under the key has been reported by the store already.
    const std::optional<std::string> text = prefs.FindString(key);
    // A missing key is a normal case and gives an empty list without a warning here.
    if (!text) return ids;
    const auto parsed = platform::ParseBoundedJson(*text, platform::JsonLimits::SavedValue());
    // Text that fails to parse becomes a null value, which the object test below turns into the
    // warning and an empty result.
    const nlohmann::json j = parsed ? parsed.value() : nlohmann::json();
    const auto list = j.is_object() ? j.find("list") : j.end();
    // The order matters: list is dereferenced only once the value is known to be an object and the
    // entry was found.
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        Log::Warning("'{}' holds no id list; read as empty", key);
        return ids;
    }
    for (const auto& id : *list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    // Three entries of which one is a number give two ids and one warning.
    if (ids.size() != list->size()) Log::Warning("'{}' has entries that are not ids; skipped", key);
    return ids;
}

// Tests only that the key exists: a world saved with no managers stores an empty list and still
// counts as saved.
bool WorldItemHolderSaveManagerIdSaver::HasUnlockableIdsSavedForWorld(int worldNumber) {
    return Application::Current().prefs().HasKey(
        GetWorldItemHolderSaveManagerIdsPlayerPrefsKey(worldNumber));
}

}  // namespace bistro::items
