#pragma once
// Recolours particle effects, each in its own way: the colour particles start with, the
// colour they take over their life, or their renderer's material.
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::presentation {

enum class ParticleColorTarget { StartColor, OverLifetime, Renderer };

}  // namespace bistro::presentation

namespace bistro::platform {
template <>
struct EnumNames<presentation::ParticleColorTarget> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, presentation::ParticleColorTarget>> Values() {
        using T = presentation::ParticleColorTarget;
        return {{"startColor", T::StartColor},
                {"overLifetime", T::OverLifetime},
                {"renderer", T::Renderer}};
    }
};
}  // namespace bistro::platform

namespace bistro::presentation {

struct ParticleColorData {
    platform::Ref<platform::ParticleEffect> particleSystem;
    ParticleColorTarget mode = ParticleColorTarget::StartColor;

    template <class B>
    static void Describe(B& b) {
        b.Field("particleSystem", &ParticleColorData::particleSystem);
        b.Field("mode", &ParticleColorData::mode);
    }
};

class ParticleSystemColorSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "ParticleSystemColorSetter";

    std::vector<ParticleColorData> colorDatas;

    // Over a lifetime gradient, only the keys with some saturation take the colour: white and
    // grey keys are the highlights and shadows of the effect and stay as they are.
    void SetColor(const platform::Color& color);

    template <class B>
    static void Describe(B& b) {
        b.Field("colorDatas", &ParticleSystemColorSetter::colorDatas);
    }
};

}  // namespace bistro::presentation
