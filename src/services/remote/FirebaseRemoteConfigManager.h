#pragma once
// Brings every remote settings object up to date: at its first activation it merges the
// copies cached on the device over the editor defaults; Initialize (called once by the
// service start-up) fetches this run's documents, and when they are activated each object
// merges its own, on the main thread, in list order.
#include <vector>

#include "services/remote/FirebaseLibraryManager.h"
#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

class FirebaseRemoteConfigManager final : public FirebaseLibraryManager {
public:
    static constexpr const char* kClassName = "FirebaseRemoteConfigManager";

    // Every settings object of the game, in load and update order.
    std::vector<RemoteConfigData<>*> remoteConfigDatas;

    // Starts this run's only fetch; later calls do nothing. A failed fetch is not retried.
    void Initialize() override;
    // LoadData on every settings object, in list order.
    void LoadSavedData();
    // UpdateDataFromFirebase on every settings object, in list order.
    void UpdateFromFirebase();

    void OnFirstActivated() override { LoadSavedData(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("remoteConfigDatas", &FirebaseRemoteConfigManager::remoteConfigDatas);
        b.Method("LoadSavedData", &FirebaseRemoteConfigManager::LoadSavedData);
        b.Method("UpdateFromFirebase", &FirebaseRemoteConfigManager::UpdateFromFirebase);
    }

private:
    bool initialized_ = false;
};

}  // namespace bistro::services
