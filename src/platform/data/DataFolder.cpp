/*
 * Binds one folder's assets and prefabs to the current application, or to a private one made when
 * none exists.
 */
#include "platform/data/DataFolder.h"

#include "platform/core/Application.h"

namespace bistro::platform {

namespace {

std::unique_ptr<Application> OwnApplication(const std::filesystem::path& dataDir) {
    if (Application::HasCurrent()) return nullptr;
    AppConfig config;
    config.dataDir = dataDir;
    config.autosaveSeconds = 0.0;
    return std::make_unique<Application>(std::move(config));
}

}  // namespace

// own_ is initialized first, so that Current() finds it; members are destroyed in reverse, so it
// outlives prefabs_.
DataFolder::DataFolder(const std::filesystem::path& dataDir)
    : own_(OwnApplication(dataDir)),
      app_(&Application::Current()),
      assets_(dataDir / "assets"),
      prefabs_(*app_, dataDir / "prefabs", assets_) {
    assets_.SetPrefabs(&prefabs_);
}

DataFolder::~DataFolder() = default;

}  // namespace bistro::platform
