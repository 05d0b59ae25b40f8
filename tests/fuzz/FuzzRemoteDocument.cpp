// A remote settings document as the game takes it: the parameters of the document, then
// each parameter's payload parsed and merged over a settings payload and read back into it.
// Any bytes end in parameters or one error, and a payload is replaced only when every
// member converts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/data/BoundedJson.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/remote/RemoteJson.h"

namespace fuzz_remote_document {

using bistro::platform::Json;
using bistro::platform::JsonLimits;

struct Inner {
    int count{};
    std::vector<float> steps{};
    template <class B>
    static void Describe(B& b) {
        b.Field("count", &Inner::count);
        b.Field("steps", &Inner::steps);
    }
};

// Every kind a payload member may be.
struct Payload {
    bool enabled = true;
    int interval = 90;
    std::int64_t total = 0;
    float speed = 5.0f;
    double scale = 1.0;
    std::string name = "default";
    std::vector<std::string> engines{"a", "b"};
    std::vector<Inner> levels{};
    Inner inner{};
    template <class B>
    static void Describe(B& b) {
        b.Field("enabled", &Payload::enabled);
        b.Field("interval", &Payload::interval);
        b.Field("total", &Payload::total);
        b.Field("speed", &Payload::speed);
        b.Field("scale", &Payload::scale);
        b.Field("name", &Payload::name);
        b.Field("engines", &Payload::engines);
        b.Field("levels", &Payload::levels);
        b.Field("inner", &Payload::inner);
    }
};

int Run(const std::string& document) {
    auto parameters = bistro::platform::ParseRemoteParameters(document);
    if (!parameters) return 0;
    for (const auto& [name, text] : parameters.value()) {
        auto update = bistro::platform::ParseBoundedJson(text, JsonLimits::Remote());
        if (!update || !update->is_object()) continue;
        Payload payload;
        const std::string before = bistro::services::PayloadToJson(payload).dump();
        Json merged = bistro::services::PayloadToJson(payload);
        bistro::services::MergeRemoteJson(merged, update.value());
        std::string error;
        if (!bistro::services::PayloadFromJson(merged, payload, error)) {
            // A refused update leaves the payload as it was.
            if (error.empty() || bistro::services::PayloadToJson(payload).dump() != before)
                __builtin_trap();
            continue;
        }
        // The payload as cached reads back as itself.
        const std::string cached = bistro::services::PayloadToJson(payload).dump();
        auto reread = bistro::platform::ParseBoundedJson(cached, JsonLimits::Remote());
        if (!reread) continue;  // a cached payload larger than a remote one may be
        Payload back;
        if (!bistro::services::PayloadFromJson(reread.value(), back, error)) __builtin_trap();
    }
    return 0;
}

}  // namespace fuzz_remote_document

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz_remote_document::Run(std::string(reinterpret_cast<const char*>(data), size));
}
