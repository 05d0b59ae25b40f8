/*
 * Finds remote settings that no data file mentions, by comparing names as text. CheckRemoteReaders
 * loads the assets to learn the settings' names, then rereads the scene, prefab and asset files as
 * plain JSON and has CollectNames gather their strings into one set. A setting whose name is
 * missing from that set yields a warning.
 */
#include "game/RemoteReadersCheck.h"

#include <fmt/format.h>

#include <set>

#include "platform/data/AssetDatabase.h"
#include "platform/data/JsonFile.h"
#include "services/remote/RemoteConfigData.h"

namespace bistro::game {

namespace fs = std::filesystem;
using namespace bistro::platform;

namespace {

// Compared with an object's "class" value; a match leaves out that object with everything nested
// in it.
constexpr const char* kFetcherClass = "FirebaseRemoteConfigManager";

// Every string of a document, leaving out the fetcher's list and the definitions of the
// remote settings themselves. Walked with a stack of its own: the depth of a data file is
// the data's, not the call stack's.
void CollectNames(const Json& doc, const std::set<std::string>& remoteNames,
                  std::set<std::string>& names) {
    // Holds pointers into doc, which must stay unchanged during the walk. Visiting order is
    // irrelevant because the results go into a set.
    std::vector<const Json*> pending{&doc};
    while (!pending.empty()) {
        const Json* j = pending.back();
        pending.pop_back();
        if (j->is_string()) {
            // Values count at any depth, but object keys do not.
            names.insert(j->get<std::string>());
        } else if (j->is_object()) {
            const auto cls = j->find("class");
            if (cls != j->end() && cls->is_string() && cls->get<std::string>() == kFetcherClass)
                continue;
            // Without this, a setting's own "name" would count as its reader. With "A" a remote
            // name, {"class": "X", "name": "A"} is skipped, while {"class": "Y", "source": "A"}
            // adds "A" and so marks it as read.
            const auto name = j->find("name");
            if (cls != j->end() && name != j->end() && name->is_string() &&
                remoteNames.contains(name->get<std::string>()))
                continue;
            for (const auto& [key, value] : j->items()) pending.push_back(&value);
        } else if (j->is_array()) {
            for (const Json& value : *j) pending.push_back(&value);
        }
    }
}

}  // namespace

void CheckRemoteReaders(const fs::path& dataDir, std::vector<std::string>& warnings) {
    AssetDatabase assets(dataDir / "assets");
    std::vector<std::string> ignored;
    assets.LoadAll(ignored);
    const auto remotes = assets.All<services::RemoteConfigData<>>();
    // With no remote settings there is nothing to report, so the files are not read a second time.
    if (remotes.empty()) return;
    std::set<std::string> remoteNames;
    for (const auto* r : remotes) remoteNames.insert(r->name());

    std::set<std::string> names;
    for (const char* folder : {"scenes", "prefabs", "assets"}) {
        for (const fs::path& file : ListJsonFiles(dataDir / folder)) {
            if (Result<Json> doc = ReadJsonFile(file)) CollectNames(*doc, remoteNames, names);
        }
    }
    for (const auto* r : remotes) {
        if (!names.contains(r->name()))
            warnings.push_back(fmt::format(
                "remote setting \"{}\" ({}): nothing in the data reads it, so changing it "
                "remotely has no effect",
                r->remote_key, r->name()));
    }
}

}  // namespace bistro::game
