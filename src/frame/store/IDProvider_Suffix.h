#pragma once
// An id formed from another provider's id and a suffix ("<base>_<suffix>"), so that the
// saved parts of one prefab instance (a station's trays) take their ids from the single id
// the instance sets, and two instances never share a key.
#include <string>

#include "frame/store/IDProvider.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::frame {

class IDProvider_Suffix : public IDProvider {
public:
    static constexpr const char* kClassName = "IDProvider_Suffix";

    platform::Ref<IDProvider> base;
    std::string suffix;

    // Empty while the base is missing: no key is formed from half an id.
    std::string ID() const override {
        const IDProvider* b = base.Get();
        return b && b != this ? b->ID() + "_" + suffix : std::string();
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("base", &IDProvider_Suffix::base);
        b.Field("suffix", &IDProvider_Suffix::suffix);
        b.Rule("base", "must name the provider whose id is extended",
               [](const IDProvider_Suffix& p) { return static_cast<bool>(p.base); });
        b.Rule("suffix", "must not be empty",
               [](const IDProvider_Suffix& p) { return !p.suffix.empty(); });
    }
};

}  // namespace bistro::frame
