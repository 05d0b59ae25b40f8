#pragma once
// The player's movement speed.
#include <string>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct PlayerSpeed_RemoteData {
    float defaultSpeed{};  // world units per second (m/s) without boost [Limit: >= 0]
    float multiplier{};    // factor on that speed while the speed boost runs [Limit: > 0]

    template <class B>
    static void Describe(B& b) {
        b.Field("defaultSpeed", &PlayerSpeed_RemoteData::defaultSpeed);
        b.Field("multiplier", &PlayerSpeed_RemoteData::multiplier);
    }
};

class PlayerSpeedRemote final : public RemoteConfigData<PlayerSpeed_RemoteData> {
public:
    static constexpr const char* kClassName = "PlayerSpeedRemote";

    float DefaultSpeed() const { return Data().defaultSpeed; }
    float Multiplier() const { return Data().multiplier; }
};

}  // namespace bistro::services
