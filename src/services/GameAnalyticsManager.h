#pragma once
// Starts GameAnalytics for the whole run: the first instance survives scene loads and
// initialises the service when first activated; a later copy destroys its own object.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::services {

class GameAnalyticsManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "GameAnalyticsManager";

    static GameAnalyticsManager* Instance();
    // Whether the run's instance has initialised the service.
    static bool Initialized();
    bool initialized() const { return initialized_; }

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}

private:
    bool initialized_ = false;
    bool duplicate_ = false;
};

}  // namespace bistro::services
