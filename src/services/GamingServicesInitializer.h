#pragma once
// Starts the platform's services layer once per run, in the "production" environment. A
// start hook makes its surviving object before the first scene's components are activated.
// A failure is logged and the game goes on without the layer.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::services {

class GamingServicesInitializer final : public platform::Component {
public:
    static constexpr const char* kClassName = "GamingServicesInitializer";
    static constexpr const char* kEnvironment = "production";

    // The start hook: a new surviving object named after the class, carrying one.
    static void CreateAtStart(platform::Application& app);

    // Whether the layer reported ready.
    bool ready() const { return ready_; }

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B&) {}

private:
    bool ready_ = false;
};

// The service start-up's hooks, run at every application start.
void AddServicesStartHooks(platform::Application& app);

}  // namespace bistro::services
