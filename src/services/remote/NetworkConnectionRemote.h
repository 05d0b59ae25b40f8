#pragma once
// When the no-connection screen may appear.
#include <string>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct NetworkConnection_RemoteData {
    bool enabled{};  // whether it may appear at all
    // sessions [Limit: >= 0]
    int requiredSessionCount{};  // sessions the player must have had before it is shown

    template <class B>
    static void Describe(B& b) {
        b.Field("enabled", &NetworkConnection_RemoteData::enabled);
        b.Field("requiredSessionCount", &NetworkConnection_RemoteData::requiredSessionCount);
    }
};

class NetworkConnectionRemote final : public RemoteConfigData<NetworkConnection_RemoteData> {
public:
    static constexpr const char* kClassName = "NetworkConnectionRemote";

    bool Enabled() const { return Data().enabled; }
    int RequiredSessionCount() const { return Data().requiredSessionCount; }
};

}  // namespace bistro::services
