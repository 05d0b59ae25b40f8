#include "platform/sdk/AdNetwork.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/input/Screen.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/PointerOverInterface.h"

namespace bistro::platform {

namespace {

struct AdNetworkSlot {
    std::unique_ptr<AdNetwork> network;
    bool tickerAdded = false;
};

constexpr const char* kFullScreenHold = "full-screen ad";

// Drives whichever network is installed now, so a replaced one stops hearing the clock.
// A full-screen ad covers the game as a phone's ad covers the app: the game's time stands
// while it is up, and the ad itself runs on the frames' own time.
class AdNetworkTicker final : public FrameSystem {
public:
    AdNetworkTicker(Application& app, AdNetworkSlot& slot) : app_(app), slot_(slot) {}
    void OnAfterUpdate(float /*deltaTime*/) override {
        if (slot_.network)
            slot_.network->Tick(std::min(app_.time().unscaledDeltaTime, Time::kMaximumDeltaTime));
        // Game time is taken when a frame starts: from the frame after the ad came up to
        // the one in which it went.
        app_.HoldGameTime(kFullScreenHold,
                          slot_.network && slot_.network->FullScreen().has_value());
    }

private:
    Application& app_;
    AdNetworkSlot& slot_;
};

AdNetworkSlot& AdNetworkSlotOf(Application& app) {
    AdNetworkSlot& slot = app.State<AdNetworkSlot>();
    if (!slot.tickerAdded) {
        slot.tickerAdded = true;
        app.AddSystem(std::make_unique<AdNetworkTicker>(app, slot));
        ScreenCovers::Add(app, [&app, &slot](glm::vec2 p) {
            return slot.network && slot.network->Covers(p, Screen::Of(app).size());
        });
    }
    return slot;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

AdNetwork& AdNetwork::Of(Application& app) {
    AdNetworkSlot& slot = AdNetworkSlotOf(app);
    if (!slot.network)
        slot.network =
            std::make_unique<HouseAdNetwork>(app, HouseAdSettings::FromEnvironment(), false);
    return *slot.network;
}

void AdNetwork::Set(Application& app, std::unique_ptr<AdNetwork> network) {
    AdNetworkSlotOf(app).network = std::move(network);
}

}  // namespace bistro::platform
