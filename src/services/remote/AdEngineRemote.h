#pragma once
// The ad engines in use, by class name, in the order the ad manager tries them.
#include <string>
#include <vector>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct AdEngine_RemoteData {
    std::vector<std::string> engines{};

    template <class B>
    static void Describe(B& b) {
        b.Field("engines", &AdEngine_RemoteData::engines);
    }
};

class AdEngineRemote final : public RemoteConfigData<AdEngine_RemoteData> {
public:
    static constexpr const char* kClassName = "AdEngineRemote";

    const std::vector<std::string>& Engines() const { return Data().engines; }
};

}  // namespace bistro::services
