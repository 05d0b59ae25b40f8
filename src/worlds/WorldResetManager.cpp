/*
 * Records, when the component is first activated, the ids by which a world's saved state can be
 * found later. The unlockable ids are gathered here and stored as JSON text, while the register
 * and item holder ids are left to their own savers. Reading takes any world number and turns
 * missing or unreadable text into an empty list.
 */
#include "worlds/WorldResetManager.h"

#include <fmt/format.h>

#include "economy/ListHolder.h"
#include "items/WorldItemHolderSaveManagerIdSaver.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "progression/Unlockable.h"
#include "worlds/WorldNumbers.h"
#include "worlds/WorldRegisterIdSaver.h"

namespace bistro::worlds {

using namespace bistro::platform;

void WorldResetManager::OnFirstActivated() {
    SaveCurrentWorldIds();
}

void WorldResetManager::SaveCurrentWorldIds() {
    SaveCurrentWorldUnlockableIds();
    WorldRegisterIdSaver::SaveCurrentWorldRegisterId();
    items::WorldItemHolderSaveManagerIdSaver::SaveCurrentWorldItemHolderSaveManagerIds();
}

void WorldResetManager::SaveCurrentWorldUnlockableIds() {
    Application& app = Application::Current();
    economy::ListHolder_String ids;
    for (const progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true))
        ids.list.push_back(u->ID());
    // Each save replaces the whole list, so ids of unlockables no longer in the scenes drop out; a
    // world with none stores an empty list.
    app.prefs().SetString(GetWorldUnlockableIdsPlayerPrefsKey(CurrentWorldNumber()),
                          economy::ToJsonText(ids));
}

std::string WorldResetManager::GetWorldUnlockableIdsPlayerPrefsKey(int worldNumber) {
    return fmt::format("w{}_unlockableIds", worldNumber);
}

std::vector<std::string> WorldResetManager::GetWorldUnlockableIds(int worldNumber) {
    const std::string key = GetWorldUnlockableIdsPlayerPrefsKey(worldNumber);
    const std::optional<std::string> text = Application::Current().prefs().FindString(key);
    // A key never written is a normal case and stays silent; only text that fails to parse is
    // logged.
    if (!text) return {};
    std::string error;
    std::optional<economy::ListHolder_String> ids = economy::ParseStringList(*text, &error);
    if (!ids) {
        Log::Warning("'{}' holds no id list ({}); read as empty", key, error);
        return {};
    }
    return std::move(ids->list);
}

bool WorldResetManager::HasUnlockableIdsSavedForWorld(int worldNumber) {
    return Application::Current().prefs().HasKey(GetWorldUnlockableIdsPlayerPrefsKey(worldNumber));
}

}  // namespace bistro::worlds
