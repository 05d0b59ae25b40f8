#include "platform/sdk/GamingServices.h"

#include "platform/core/Application.h"
#include "platform/net/MainThreadDispatcher.h"

namespace bistro::platform {

namespace {
struct ServicesSlot {
    std::unique_ptr<GamingServices> services;
};
}  // namespace

GamingServices& GamingServices::Of(Application& app) {
    ServicesSlot& slot = app.State<ServicesSlot>();
    if (!slot.services) slot.services = std::make_unique<DesktopGamingServices>(app);
    return *slot.services;
}

void GamingServices::Set(Application& app, std::unique_ptr<GamingServices> services) {
    app.State<ServicesSlot>().services = std::move(services);
}

// An empty name yields an error text, and any other name yields an empty text, meaning ready. The
// posted task owns both the callback and the text, so neither depends on the caller's variables.
void DesktopGamingServices::Initialize(const std::string& environment, Done done) {
    std::string error = environment.empty() ? "no environment name was given" : std::string();
    MainThreadDispatcher::Of(app_).Post([done = std::move(done), error = std::move(error)] {
        if (done) done(error);
    });
}

}  // namespace bistro::platform
