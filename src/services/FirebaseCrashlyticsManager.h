#pragma once
// Crash reports, switched on by the service start-up once the service is available: from
// then on uncaught exceptions (and fatal signals) are reported as fatal crashes.
#include "platform/core/Describe.h"
#include "services/remote/FirebaseLibraryManager.h"

namespace bistro::services {

class FirebaseCrashlyticsManager final : public FirebaseLibraryManager {
public:
    static constexpr const char* kClassName = "FirebaseCrashlyticsManager";

    void Initialize() override;

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::services
