#pragma once
// A character model as a data asset: the pooled model to instantiate, and how a player
// would unlock it (coins or watched advertisements). The lock and the watch count are kept
// in the preference store under `key` + "_locked" and `key` + "_watchCount".
#include <string>

#include "characters/humanoids/HumanoidGraphic.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class HumanoidGraphicInfo : public platform::Asset {
public:
    static constexpr const char* kClassName = "HumanoidGraphicInfo";

    enum class Type { coin = 0, ad = 1 };

    platform::Ref<HumanoidGraphic> graphicTemplate;  // usually a prefab: "prefab:Chef"
    std::string icon;
    std::string key;
    bool isLockedByDefault = false;
    Type myType = Type::coin;
    int requiredCoinCount = 0;   // coins [Limit: >= 0]
    int requiredWatchCount = 3;  // watched advertisements [Limit: >= 0]

    HumanoidGraphic* Template() const { return graphicTemplate.Get(); }
    const std::string& Icon() const { return icon; }
    const std::string& Key() const { return key; }
    Type MyType() const { return myType; }
    bool IsAd() const { return myType == Type::ad; }

    std::string LockedKey() const { return key + "_locked"; }
    std::string WatchCountKey() const { return key + "_watchCount"; }
    bool IsLocked() const;
    void SetIsLocked(bool locked);
    int WatchCount() const;
    void SetWatchCount(int count);

    template <class B>
    static void Describe(B& b) {
        b.Field("template", &HumanoidGraphicInfo::graphicTemplate);
        b.Field("icon", &HumanoidGraphicInfo::icon);
        b.Field("key", &HumanoidGraphicInfo::key);
        b.Field("isLockedByDefault", &HumanoidGraphicInfo::isLockedByDefault);
        b.Field("myType", &HumanoidGraphicInfo::myType);
        b.Field("requiredCoinCount", &HumanoidGraphicInfo::requiredCoinCount);
        b.Field("requiredWatchCount", &HumanoidGraphicInfo::requiredWatchCount);
        b.Rule("template", "must name the model that characters wear",
               [](const HumanoidGraphicInfo& i) { return static_cast<bool>(i.graphicTemplate); });
    }
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::HumanoidGraphicInfo::Type> {
    static constexpr bool kHasNames = true;
    using E = characters::HumanoidGraphicInfo::Type;
    static std::vector<std::pair<const char*, E>> Values() {
        return {{"coin", E::coin}, {"ad", E::ad}};
    }
};
}  // namespace bistro::platform
