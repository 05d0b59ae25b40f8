#include "platform/sdk/AdNetwork.h"

#include "platform/core/Application.h"
#include "platform/sdk/HouseAdNetwork.h"

namespace bistro::platform {

namespace {

struct AdNetworkSlot {
    std::unique_ptr<AdNetwork> network;
    bool tickerAdded = false;
};

// Drives whichever network is installed now, so a replaced one stops hearing the clock.
class AdNetworkTicker final : public FrameSystem {
public:
    explicit AdNetworkTicker(AdNetworkSlot& slot) : slot_(slot) {}
    void OnAfterUpdate(float deltaTime) override {
        if (slot_.network) slot_.network->Tick(deltaTime);
    }

private:
    AdNetworkSlot& slot_;
};

AdNetworkSlot& AdNetworkSlotOf(Application& app) {
    AdNetworkSlot& slot = app.State<AdNetworkSlot>();
    if (!slot.tickerAdded) {
        slot.tickerAdded = true;
        app.AddSystem(std::make_unique<AdNetworkTicker>(slot));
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
