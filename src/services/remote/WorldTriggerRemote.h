#pragma once
// The price of each world's trigger, the unlockable that leads to the next world.
#include <string>
#include <vector>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct WorldTrigger_RemoteData {
    // coins [Limit: none]
    std::vector<int> prices{};  // by 0-based world index; 0 or less keeps the editor price

    template <class B>
    static void Describe(B& b) {
        b.Field("prices", &WorldTrigger_RemoteData::prices);
    }
};

class WorldTriggerRemote final : public RemoteConfigData<WorldTrigger_RemoteData> {
public:
    static constexpr const char* kClassName = "WorldTriggerRemote";

    // prices[worldIndex] for 0 <= worldIndex < count, else -1.
    int GetPrice(int worldIndex) const {
        const auto& prices = Data().prices;
        if (worldIndex < 0 || worldIndex >= static_cast<int>(prices.size())) return -1;
        return prices[static_cast<std::size_t>(worldIndex)];
    }
};

}  // namespace bistro::services
