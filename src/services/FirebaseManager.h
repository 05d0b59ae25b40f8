#pragma once
// Starts the remote service for the whole run: when first activated it asks whether the
// service's libraries are available and, once they are, initialises every library manager
// on its own object (remote configuration, crash reports) in component order. Unavailable
// libraries leave the run without remote updates, silently.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "services/remote/FirebaseLibraryManager.h"

namespace bistro::services {

class FirebaseManager : public platform::Component {
public:
    static constexpr const char* kClassName = "FirebaseManager";

    static FirebaseManager* Instance();
    static bool IsInitialized();

    const std::vector<platform::Ref<FirebaseLibraryManager>>& libraryManagers() const {
        return libraryManagers_;
    }

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}

private:
    void OnDependencies(bool available);

    std::vector<platform::Ref<FirebaseLibraryManager>> libraryManagers_;
    bool duplicate_ = false;
};

}  // namespace bistro::services
