/*
 * Chains fetch, activation and update, and passes load and update calls on to the listed settings
 * objects. The objects are independent: the result of one update is ignored, so a rejected
 * document does not stop the next object.
 */
#include "services/remote/FirebaseRemoteConfigManager.h"

#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigService.h"

namespace bistro::services {

namespace Log = platform::Log;
using platform::Ref;
using platform::RemoteConfigService;

void FirebaseRemoteConfigManager::Initialize() {
    if (initialized_) return;
    // Set before the fetch, so a second call while the first is pending starts nothing.
    initialized_ = true;
    Log::Info("FirebaseRemoteConfigManager fetching...");
    RemoteConfigService& service = RemoteConfigService::Of(app());
    service.Fetch([self = Ref<FirebaseRemoteConfigManager>(this), &service](bool fetched) {
        if (!fetched) return;
        // The values apply whatever activation reports: an unchanged document still counts
        // as this run's update.
        service.Activate();
        // Must follow Activate, because the objects read the active documents.
        if (auto* manager = self.Get()) manager->UpdateFromFirebase();
    });
}

void FirebaseRemoteConfigManager::LoadSavedData() {
    for (RemoteConfigData<>* data : remoteConfigDatas) {
        // Null entries in the list are skipped.
        if (data) data->LoadData();
    }
}

void FirebaseRemoteConfigManager::UpdateFromFirebase() {
    for (RemoteConfigData<>* data : remoteConfigDatas) {
        if (data) data->UpdateDataFromFirebase();
    }
}

}  // namespace bistro::services
