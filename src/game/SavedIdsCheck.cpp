/*
 * Compares the ids listed in the saved-ids file with the ids the data really gives.
 * CollectSavedIds loads the assets and builds each listed scene in a scratch Scene, reading ids
 * from assets directly and from components through AddComponentIds. CheckSavedIds parses the list,
 * collects the data's ids and compares the two sets kind by kind. A listed id missing from the
 * data is an error, because saves may hold it; an unlisted one is a warning.
 */
#include "game/SavedIdsCheck.h"

#include <fmt/format.h>

#include "economy/ResourceInfo.h"
#include "economy/ResourceManager.h"
#include "items/ItemInfoBase.h"
#include "items/TypedItemHolderSaveManager.h"
#include "kitchen/CookingRunSaveManager.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/DataFolder.h"
#include "platform/data/DataScenes.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneFileLoader.h"
#include "progression/Unlockable.h"

namespace bistro::game {

namespace fs = std::filesystem;
using namespace bistro::platform;

namespace {

// Decides which keys the list file may have, which sets CollectSavedIds creates and which kinds
// are compared. The error text for an unknown kind spells the names out again, so a new kind has
// to be added there too.
const char* const kKinds[] = {"resources", "items", "holders", "cookingRuns", "unlockables"};

// The id a component saves under, if it is one of the kinds that save.
void AddComponentIds(const Component& c, SavedIds& ids) {
    // An empty id is dropped, so it never shows up as an id to be listed.
    auto add = [&](const char* kind, std::string id) {
        if (!id.empty()) ids[kind].insert(std::move(id));
    };
    // Resource managers and item holders share the "holders" kind, so equal ids from the two merge
    // into one entry. A resource manager with save off adds nothing.
    if (const auto* m = dynamic_cast<const economy::ResourceManager*>(&c)) {
        if (m->save) add("holders", m->Id());
    } else if (const auto* h = dynamic_cast<const items::TypedItemHolderSaveManager*>(&c)) {
        add("holders", h->ID());
    } else if (const auto* r = dynamic_cast<const kitchen::CookingRunSaveManager*>(&c)) {
        add("cookingRuns", r->ID());
    } else if (const auto* u = dynamic_cast<const progression::Unlockable*>(&c)) {
        add("unlockables", u->ID());
    }
}

}  // namespace

SavedIds CollectSavedIds(const fs::path& dataDir) {
    DataFolder folder(dataDir);
    Application& app = folder.app();
    AssetDatabase& assets = folder.assets();
    PrefabLibrary& prefabs = folder.prefabs();
    std::vector<std::string> ignored;
    assets.LoadAll(ignored);

    SavedIds ids;
    // Indexing creates an empty set for each kind, so data.at(kind) in CheckSavedIds cannot throw
    // for a kind the data does not use.
    for (const char* kind : kKinds) ids[kind];
    for (const economy::ResourceInfo* r : assets.All<economy::ResourceInfo>()) {
        if (!r->Id().empty()) ids["resources"].insert(r->Id());
    }
    for (const items::ItemInfoBase* i : assets.All<items::ItemInfoBase>()) {
        if (!i->Id().empty()) ids["items"].insert(i->Id());
    }
    const fs::path scenesDir = dataDir / "scenes";
    std::error_code ec;
    for (const auto& name : ReadSceneList(scenesDir, ignored)) {
        const fs::path file = scenesDir / (name + ".json");
        // A listed scene without a file is passed over; the other scenes still give their ids.
        if (!fs::is_regular_file(file, ec)) continue;
        Scene scratch(app, "saved-ids:" + name, -1);  // never activated: no hook runs
        // The build result is dropped on purpose: whatever objects the scratch scene holds are
        // read either way. The scene lives for one pass of the loop, so ids are copied out before
        // it goes.
        static_cast<void>(SceneFileLoader::BuildSceneFile(scratch, file, prefabs, assets));
        for (const auto& object : scratch.objects()) {
            for (const auto& c : object->components()) AddComponentIds(*c, ids);
        }
    }
    return ids;
}

void CheckSavedIds(const fs::path& dataDir, std::vector<std::string>& errors,
                   std::vector<std::string>& warnings) {
    const fs::path file = dataDir / kSavedIdsFile;
    const std::string shown = DisplayPath(file);
    std::error_code ec;
    // A missing list is only a warning, but one that exists and cannot be read is an error. Both
    // end the check before the costly scene builds.
    if (!fs::exists(file, ec)) {
        warnings.push_back(shown + ": missing; the ids that saves depend on are not checked");
        return;
    }
    Result<Json> doc = ReadJsonFile(file);
    if (!doc) {
        errors.push_back(doc.error());
        return;
    }
    SavedIds listed;
    if (!doc->is_object()) {
        errors.push_back(shown + ": must be an object of id lists");
        return;
    }
    // A bad entry is reported and skipped so that one run shows as many mistakes as possible.
    // Messages give the place as a path: a number in third position under "items" is reported at
    // /items/2.
    for (const auto& [kind, list] : doc->items()) {
        const bool known =
            std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
        if (!known) {
            errors.push_back(
                fmt::format("{}: /{}: not a kind of saved id (resources, items, "
                            "holders, cookingRuns, unlockables)",
                            shown, kind));
            continue;
        }
        if (!list.is_array()) {
            errors.push_back(fmt::format("{}: /{}: must be a list of ids", shown, kind));
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) {
                errors.push_back(
                    fmt::format("{}: /{}/{}: must be an id (a string)", shown, kind, i));
                continue;
            }
            listed[kind].insert(list[i].get<std::string>());
        }
    }

    // Runs even when entries above were refused. Ids lost with a refused entry then also appear
    // below as unlisted, if the data has them.
    const SavedIds data = CollectSavedIds(dataDir);
    for (const char* kind : kKinds) {
        const std::set<std::string>& inData = data.at(kind);
        // The file may leave out a kind; indexing then gives an empty set, and each of the data's
        // ids of that kind becomes a warning. For example, a list of {a, b} against data of {b, c}
        // gives an error for a, a warning for c and nothing for b.
        const std::set<std::string>& inList = listed[kind];
        for (const std::string& id : inList) {
            if (!inData.contains(id))
                errors.push_back(fmt::format(
                    "{}: /{}: \"{}\" is no longer in the data; saves hold it (a renamed id "
                    "must keep its old one)",
                    shown, kind, id));
        }
        for (const std::string& id : inData) {
            if (!inList.contains(id))
                warnings.push_back(fmt::format(
                    "{}: /{}: \"{}\" is in the data but not in the list; add it", shown, kind, id));
        }
    }
}

}  // namespace bistro::game
