/*
 * Keeps the stored exit time up to date and works out how long the player was away before this
 * run. PreviousExit caches the stored value in per-application state, and both the writing and the
 * reading paths go through it, so the old value is captured before it is overwritten. One
 * surviving component writes the time on pause, quit and destruction; duplicates write nothing.
 */
#include "idle/OfflineRewardTimeManager.h"

#include "frame/loading/PersistentSingleton.h"
#include "frame/store/StoredDate.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bistro::idle {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<OfflineRewardTimeManager> instance;
    // Kept apart from the optional because an empty previousExit is also a valid result of the
    // read.
    bool previousExitRead = false;
    std::optional<WallTime> previousExit;
};
Statics& S() {
    return Application::Current().State<Statics>();
}

// Once per run, and always before this run's first write of the key.
const std::optional<WallTime>& PreviousExit() {
    Statics& s = S();
    if (!s.previousExitRead) {
        s.previousExit = frame::StoredDate::Read(OfflineRewardTimeManager::kExitTimeKey);
        s.previousExitRead = true;
    }
    return s.previousExit;
}
}  // namespace

void OfflineRewardTimeManager::Init() {
    if (S().instance) return;
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    // Without an active scene nothing is created, and a later call can try again.
    if (!scene) return;
    scene->CreateObject(kObjectName)->AddComponent<OfflineRewardTimeManager>();
}

OfflineRewardTimeManager* OfflineRewardTimeManager::Instance() {
    return S().instance.Get();
}

std::chrono::milliseconds OfflineRewardTimeManager::GetOfflineDuration() {
    const std::optional<WallTime>& exit = PreviousExit();
    if (!exit) return std::chrono::milliseconds{0};
    Application& app = Application::Current();
    // Counting back from now gives the same start whenever this is called: at 12:10 with 600 s
    // elapsed the run began at 12:00, so an exit at 11:30 gives 30 minutes.
    const WallTime runStart =
        Dates::AddSeconds(app.clock().Now(), -app.time().realtimeSinceStartup);
    const auto away = std::chrono::duration_cast<std::chrono::milliseconds>(runStart - *exit);
    return away.count() > 0 ? away : std::chrono::milliseconds{0};
}

std::optional<WallTime> OfflineRewardTimeManager::PreviousExitTime() {
    return PreviousExit();
}

void OfflineRewardTimeManager::WriteExitTime() {
    PreviousExit();
    frame::StoredDate::Write(kExitTimeKey, Application::Current().clock().Now());
}

void OfflineRewardTimeManager::OnCreated() {
    PreviousExit();
    duplicate_ = !frame::ClaimPersistentInstance(*this, S().instance);
}

void OfflineRewardTimeManager::OnDestroyed() {
    // A duplicate must neither stamp the time nor release the instance that the surviving manager
    // holds.
    if (duplicate_) return;
    WriteExitTime();
    frame::ReleasePersistentInstance(*this, S().instance);
}

void OfflineRewardTimeManager::OnApplicationPause(bool paused) {
    if (paused && !duplicate_) WriteExitTime();
}

void OfflineRewardTimeManager::OnApplicationQuit() {
    if (!duplicate_) WriteExitTime();
}

}  // namespace bistro::idle
