#include "engagement/EngagementClasses.h"

#include "engagement/network/InternetChecker.h"
#include "engagement/network/NetworkConnectionChecker.h"
#include "engagement/network/NetworkConnectionScreen.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShotScreens.h"

namespace bistro::engagement {

void RegisterEngagementClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<NetworkConnectionChecker>();
    r.AddComponent<NetworkConnectionScreen>();
    r.AddComponent<InternetChecker>();

    platform::ShotScreens::Global().Add(
        {"network-check", "the no-connection screen that stops the game, with its retry button",
         [](platform::Application& app) {
             auto* screen = app.FindObjectOfType<NetworkConnectionScreen>();
             // Over the running world, as a player who lost the connection sees it.
             const platform::Scene* world = app.activeScene();
             if (!screen || !world || app.BuildIndexOf(world->name()) <= 0) return false;
             screen->SetIsShown(true);
             return true;
         }});
}

}  // namespace bistro::engagement
