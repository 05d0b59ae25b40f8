#include "idle/IdleClasses.h"

#include "idle/OfflineRewardTimeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"

namespace bistro::idle {

void RegisterIdleClasses() {
    platform::ClassRegistry::Global().AddComponent<OfflineRewardTimeManager>();
}

void AddIdleStartHooks(platform::Application& app) {
    // The game writes the exit time on every pause and quit, so the next run can tell how
    // long the player was away.
    app.AddStartHook([] { OfflineRewardTimeManager::Init(); });
}

}  // namespace bistro::idle
