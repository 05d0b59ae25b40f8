/*
 * Makes the loading components and assets known to the global class registry, and separately
 * queues the start-up work on an application. Registering runs none of that work; the hooks do it
 * later, when the application starts.
 */
#include "frame/loading/FrameLoadingClasses.h"

#include "frame/loading/LevelManager.h"
#include "frame/loading/LoadingManager.h"
#include "frame/loading/SceneLoader.h"
#include "frame/loading/WorldData.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiClasses.h"

namespace bistro::frame {

using platform::ClassRegistry;

void RegisterFrameLoadingClasses() {
    auto& r = ClassRegistry::Global();
    // Loading has a field that refers to a UI Image, so the UI classes are registered along with
    // it.
    platform::RegisterUiClasses();
    r.AddComponent<LoadingManager>();
    r.AddComponent<LevelManager>();
    r.AddComponent<Loading>();
    r.AddComponent<WorldIndexManager>();
    r.AddAsset<SceneLoader>();
    r.AddAsset<WorldData>();
    r.AddAsset<ScriptableWorldDataList>();
}

// Meant for one call per application, since each call adds both hooks again.
void AddStartHooks(platform::Application& app) {
    app.AddStartHook([] { FrameRateManager::SetFrameRate(); });
    app.AddStartHook([] {
        UserLifeTimeData::TrySaveFirstLaunchDate();
        UserLifeTimeData::IncrementSessionCount();
    });
}

}  // namespace bistro::frame
