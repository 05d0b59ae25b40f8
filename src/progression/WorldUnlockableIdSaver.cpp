/*
 * Stores the pad ids of the active scene as JSON text in the preferences and reads them back for
 * any world number. Saving needs that scene loaded, while reading needs just the stored text.
 * Reading checks the text's shape step by step and falls back to an empty list.
 */
#include "progression/WorldUnlockableIdSaver.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/BoundedJson.h"
#include "progression/UnlockableProgressionSaver.h"

namespace bistro::progression {

namespace {

constexpr const char* kListMember = "list";

}  // namespace

std::string WorldUnlockableIdSaver::GetKey(int worldNumber) {
    return "w" + std::to_string(worldNumber) + "_unlockableIds";
}

void WorldUnlockableIdSaver::SaveCurrentWorldUnlockableIds() {
    platform::Application& app = platform::Application::Current();
    const platform::Scene* scene = app.activeScene();
    // Without an active scene, leave the stored ids as they are instead of overwriting them with
    // an empty list.
    if (!scene) return;
    nlohmann::json ids = nlohmann::json::array();
    for (const Unlockable* u : UnlockablesOfScene(*scene)) ids.push_back(u->ID());
    nlohmann::json holder;
    holder[kListMember] = std::move(ids);
    app.prefs().SetString(GetKey(UnlockableProgressionSaver::CurrentWorldNumber()), holder.dump());
}

std::vector<std::string> WorldUnlockableIdSaver::GetWorldUnlockableIds(int worldNumber) {
    const std::string key = GetKey(worldNumber);
    const std::optional<std::string> text =
        platform::Application::Current().prefs().FindString(key);
    // Nothing stored is a normal case, so it returns without a warning.
    if (!text) return {};
    auto parsed = platform::ParseBoundedJson(*text, platform::JsonLimits::SavedValue());
    std::vector<std::string> ids;
    // The order matters: each test relies on the one before, and a failed parse has no value to
    // look into.
    const bool isList = parsed && parsed.value().is_object() &&
                        parsed.value().contains(kListMember) &&
                        parsed.value()[kListMember].is_array();
    if (!isList) {
        platform::Log::Warning("Saved pad ids '{}' hold no list of ids{}{}; read as none", key,
                               parsed ? "" : ": ", parsed ? "" : parsed.error());
        return {};
    }
    for (const auto& id : parsed.value()[kListMember]) {
        if (!id.is_string()) {
            platform::Log::Warning("Saved pad ids '{}' hold a value that is no id; read as none",
                                   key);
            // One bad entry discards the ids already gathered, so callers do not get a partial
            // list.
            return {};
        }
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// Tests just for the key, so it can be true while GetWorldUnlockableIds returns an empty list.
bool WorldUnlockableIdSaver::HasUnlockableIdsSavedForWorld(int worldNumber) {
    return platform::Application::Current().prefs().HasKey(GetKey(worldNumber));
}

}  // namespace bistro::progression
