#pragma once
// A data folder's assets and prefabs, loaded apart from any running game's: for the tools
// that read a whole folder (`bistro check` and the checks beside it).
#include <filesystem>
#include <memory>

#include "platform/data/AssetDatabase.h"
#include "platform/data/PrefabLibrary.h"

namespace bistro::platform {

class Application;

class DataFolder {
public:
    // Uses the current application when there is one (its own assets and scenes are left
    // alone), else a private one for the folder's lifetime. Nothing is loaded yet.
    explicit DataFolder(const std::filesystem::path& dataDir);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    Application& app() { return *app_; }
    AssetDatabase& assets() { return assets_; }
    PrefabLibrary& prefabs() { return prefabs_; }

private:
    std::unique_ptr<Application> own_;
    Application* app_;
    AssetDatabase assets_;
    PrefabLibrary prefabs_;
};

}  // namespace bistro::platform
