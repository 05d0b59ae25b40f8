/*
 * Enters the settings objects and the service managers in the global class registry, the former as
 * assets and the latter as components.
 */
#include "services/ServicesClasses.h"

#include "platform/core/Reflection.h"
#include "services/FirebaseCrashlyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/GamingServicesInitializer.h"
#include "services/remote/AdEngineRemote.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/IdleIncomeRemote.h"
#include "services/remote/InterstitialRemote.h"
#include "services/remote/NetworkConnectionRemote.h"
#include "services/remote/PlayerSpeedRemote.h"
#include "services/remote/RateUsRemote.h"
#include "services/remote/RewardedRemote.h"
#include "services/remote/WorldTriggerRemote.h"

namespace bistro::services {

// Keeps no flag of its own, so a repeated call runs every registration again and relies on the
// registry to accept that.
void RegisterServicesClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    // Each is a platform::Asset through RemoteConfigData. The order here does not set the update
    // order, which follows the manager's remoteConfigDatas list.
    r.AddAsset<AdEngineRemote>();
    r.AddAsset<IdleIncomeRemote>();
    r.AddAsset<InterstitialRemote>();
    r.AddAsset<NetworkConnectionRemote>();
    r.AddAsset<PlayerSpeedRemote>();
    r.AddAsset<RateUsRemote>();
    r.AddAsset<RewardedRemote>();
    r.AddAsset<WorldTriggerRemote>();
    // A component through FirebaseLibraryManager, which is abstract and so has no entry itself.
    r.AddComponent<FirebaseRemoteConfigManager>();
    r.AddComponent<FirebaseManager>();
    r.AddComponent<FirebaseCrashlyticsManager>();
    r.AddComponent<GameAnalyticsManager>();
    r.AddComponent<GamingServicesInitializer>();
}

}  // namespace bistro::services
