#pragma once
// Switches real-time shadow casting off, when created, on chosen renderers of its object or
// of its children (crowds of small props whose shadows cost more than they show).
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class RealtimeShadowDisabler : public platform::Component {
public:
    static constexpr const char* kClassName = "RealtimeShadowDisabler";

    enum class HierarchyFilterEnum { self = 0, firstChildren = 1, allChildren = 2 };
    // Flags; `renderer` takes every renderer whatever the other flags say.
    enum TypeFilterEnum : int { renderer = 1, meshRenderer = 2, skinnedMeshRenderer = 4 };

    HierarchyFilterEnum hierarchyFilter = HierarchyFilterEnum::self;
    int typeFilter = renderer;  // TypeFilterEnum flags [Limit: bits of TypeFilterEnum]

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("hierarchyFilter", &RealtimeShadowDisabler::hierarchyFilter);
        b.Field("typeFilter", &RealtimeShadowDisabler::typeFilter);
    }
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::RealtimeShadowDisabler::HierarchyFilterEnum> {
    static constexpr bool kHasNames = true;
    static std::vector<
        std::pair<const char*, characters::RealtimeShadowDisabler::HierarchyFilterEnum>>
    Values() {
        using H = characters::RealtimeShadowDisabler::HierarchyFilterEnum;
        return {{"self", H::self},
                {"firstChildren", H::firstChildren},
                {"allChildren", H::allChildren}};
    }
};
}  // namespace bistro::platform
