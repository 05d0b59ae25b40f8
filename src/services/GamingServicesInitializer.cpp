/*
 * Puts one component on an object in the survivor scene at application start; its first activation
 * starts the services layer, and a callback records the outcome.
 */
#include "services/GamingServicesInitializer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/GamingServices.h"

namespace bistro::services {

using namespace bistro::platform;

void GamingServicesInitializer::CreateAtStart(Application& app) {
    SceneObject* object = app.survivorScene().CreateObject(kClassName);
    object->AddComponent<GamingServicesInitializer>();
}

void GamingServicesInitializer::OnFirstActivated() {
    Ref<GamingServicesInitializer> self(this);
    GamingServices::Of(app()).Initialize(kEnvironment, [self](const std::string& error) {
        GamingServicesInitializer* me = self.Get();
        // A failure is logged even if the component is already gone; only setting ready_ needs it
        // alive.
        if (!error.empty()) {
            Log::Error("GamingServicesInitializer: the services layer did not start: {}", error);
            return;
        }
        if (me) me->ready_ = true;
    });
}

void AddServicesStartHooks(Application& app) {
    // The hook keeps a reference, so app must outlive it.
    app.AddStartHook([&app] { GamingServicesInitializer::CreateAtStart(app); });
}

}  // namespace bistro::services
