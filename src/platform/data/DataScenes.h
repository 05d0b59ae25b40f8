#pragma once
// Scenes from the data folder: data/scenes/scenes.json is the build list
// {"scenes": ["Boot", "World1", ...]} (index 0 is the boot scene); each scene is
// data/scenes/<Name>.json.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace bistro::platform {

class Application;

// The names of the build list in scenesDir; every fault of the list (syntax, a name
// without its file, a repeated name) goes to errors. Names without a file are kept, so
// that build indices match the list.
std::vector<std::string> ReadSceneList(const std::filesystem::path& scenesDir,
                                       std::vector<std::string>& errors);

// Registers every scene of the build list with the application, in order. Each builder
// reads its file when the scene loads, so a scene with errors fails to load (its errors
// logged) and the current scene stays. Fails, registering nothing, when the list cannot
// be read; fails after registering when some entries are broken.
Status RegisterDataScenes(Application& app);

}  // namespace bistro::platform
