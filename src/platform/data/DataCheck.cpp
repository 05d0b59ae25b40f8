#include "platform/data/DataCheck.h"

#include <string_view>

#include "platform/core/Application.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/DataFolder.h"
#include "platform/data/DataScenes.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneFileLoader.h"

namespace bistro::platform {

namespace {

// "<file>: <pointer>: asset \"Bread\" has errors": a file that names a malformed asset or
// prefab. The check reads every asset and prefab itself and lists each fault in the file that
// holds it, so such a line would only repeat one of those.
bool NamesAFaultListedElsewhere(const std::string& line) {
    constexpr std::string_view kEnd = "\" has errors";
    if (line.size() < kEnd.size() || line.compare(line.size() - kEnd.size(), kEnd.size(), kEnd))
        return false;
    return line.find(": asset \"") != std::string::npos ||
           line.find(": prefab \"") != std::string::npos;
}

}  // namespace

std::vector<std::string> CheckData(const std::filesystem::path& dataDir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec))
        return {DisplayPath(dataDir) + ": no such data folder"};

    // A database and library of their own, so that a running game's state is untouched.
    DataFolder folder(dataDir);
    Application& app = folder.app();
    AssetDatabase& assets = folder.assets();
    PrefabLibrary& prefabs = folder.prefabs();

    std::vector<std::string> errors;
    assets.LoadAll(errors);

    const auto& prefabIndex = prefabs.indexErrors();
    errors.insert(errors.end(), prefabIndex.begin(), prefabIndex.end());
    for (const auto& name : prefabs.Names()) {
        Scene scratch(app, "check:" + name, -1);  // never activated: no hook runs
        SceneFileLoader loader(scratch, prefabs, assets);
        loader.AddPrefab(name);
        loader.ReadFields();
        for (auto& e : loader.errors()) errors.push_back(std::move(e));
    }

    const std::filesystem::path scenesDir = dataDir / "scenes";
    for (const auto& name : ReadSceneList(scenesDir, errors)) {
        const std::filesystem::path file = scenesDir / (name + ".json");
        if (!std::filesystem::is_regular_file(file, ec)) continue;  // reported by the list
        Scene scratch(app, "check:" + name, -1);
        for (auto& e : SceneFileLoader::BuildSceneFile(scratch, file, prefabs, assets))
            errors.push_back(std::move(e));
    }
    std::erase_if(errors, NamesAFaultListedElsewhere);
    RemoveRepeatedLines(errors);
    return errors;
}

}  // namespace bistro::platform
