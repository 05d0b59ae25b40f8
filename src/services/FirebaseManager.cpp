/*
 * Claims the run's single instance at creation, then on first activation collects the library
 * managers on its own object and asks for a dependency check. A successful answer sets the shared
 * initialized flag and starts the managers; a failed one does neither.
 */
#include "services/FirebaseManager.h"

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/RemoteConfigService.h"

namespace bistro::services {

namespace {
struct Statics {
    platform::Ref<FirebaseManager> instance;
    bool initialized = false;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}
}  // namespace

FirebaseManager* FirebaseManager::Instance() {
    return S().instance.Get();
}
bool FirebaseManager::IsInitialized() {
    return S().initialized;
}

void FirebaseManager::OnCreated() {
    duplicate_ = !frame::ClaimPersistentInstance(*this, S().instance);
}

void FirebaseManager::OnFirstActivated() {
    if (duplicate_) return;
    libraryManagers_.clear();
    std::vector<FirebaseLibraryManager*> found;
    sceneObject().GetComponents(found);
    for (FirebaseLibraryManager* m : found) libraryManagers_.emplace_back(m);
    // The answer may arrive after this component is gone, so the callback holds a handle and
    // checks it.
    platform::Ref<FirebaseManager> self(this);
    platform::RemoteConfigService::Of(app()).CheckDependencies(app(), [self](bool available) {
        if (FirebaseManager* m = self.Get()) m->OnDependencies(available);
    });
}

void FirebaseManager::OnDependencies(bool available) {
    if (!available) return;
    // Set before the managers start, so an Initialize that asks IsInitialized already sees true.
    S().initialized = true;
    for (const auto& ref : libraryManagers_) {
        if (FirebaseLibraryManager* m = ref.Get()) m->Initialize();
    }
}

void FirebaseManager::OnDestroyed() {
    frame::ReleasePersistentInstance(*this, S().instance);
}

}  // namespace bistro::services
