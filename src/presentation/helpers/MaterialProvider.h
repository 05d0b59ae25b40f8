#pragma once
// The run-wide store of tinted materials, made on first use on its own surviving object
// "_MaterialProvider". Every base material and colour pair has exactly one material, so that
// renderers of the same colour keep sharing (and batching) one material.
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/MaterialAsset.h"

namespace bistro::presentation {

class MaterialProvider : public platform::Component {
public:
    static constexpr const char* kClassName = "MaterialProvider";
    static constexpr const char* kObjectName = "_MaterialProvider";

    // The provider, made on first use.
    static MaterialProvider& Instance();

    // The copy of `baseMaterial` with `color` (alpha included), made on the first request.
    // A material this provider made counts as its own base, so recolouring a tinted renderer
    // picks among the same few materials. nullptr for no base.
    platform::MaterialAsset* GetMaterial(platform::MaterialAsset* baseMaterial,
                                         const platform::Color& color);

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}

private:
    using ColorKey = std::array<float, 4>;
    struct Tinted {
        platform::Ref<platform::MaterialAsset> base;
        std::map<ColorKey, platform::Ref<platform::MaterialAsset>> byColor;
    };
    static std::uint64_t Key(const platform::Object& o);

    std::unordered_map<std::uint64_t, Tinted> cache_;                                   // by base
    std::unordered_map<std::uint64_t, platform::Ref<platform::MaterialAsset>> baseOf_;  // by copy
};

}  // namespace bistro::presentation
