/*
 * Claims the run's single instance at creation and starts GameAnalytics at first activation,
 * unless this copy lost the claim.
 */
#include "services/GameAnalyticsManager.h"

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/sdk/AnalyticsServices.h"

namespace bistro::services {

namespace {
struct Statics {
    platform::Ref<GameAnalyticsManager> instance;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}
}  // namespace

GameAnalyticsManager* GameAnalyticsManager::Instance() {
    return S().instance.Get();
}

// False also when no instance exists, so callers need no null check of their own.
bool GameAnalyticsManager::Initialized() {
    const GameAnalyticsManager* m = Instance();
    return m && m->initialized_;
}

void GameAnalyticsManager::OnCreated() {
    duplicate_ = !frame::ClaimPersistentInstance(*this, S().instance);
}

void GameAnalyticsManager::OnFirstActivated() {
    if (duplicate_) return;
    platform::GameAnalyticsService::Of(app()).Initialize();
    // Means only that the Initialize call returned; no result is read back from the service.
    initialized_ = true;
}

void GameAnalyticsManager::OnDestroyed() {
    frame::ReleasePersistentInstance(*this, S().instance);
}

}  // namespace bistro::services
