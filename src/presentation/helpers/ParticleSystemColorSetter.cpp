/*
 * Sends one colour to a list of particle effects, where each entry's mode picks the part that
 * takes it. Entries are independent, so one effect may be listed several times with different
 * modes.
 */
#include "presentation/helpers/ParticleSystemColorSetter.h"

#include "presentation/helpers/RendererColorSetter.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {

// A single colour is replaced outright; a gradient is changed key by key.
void SetOverLifetime(ParticleColorOverLifetime& over, const Color& color) {
    if (over.mode == ParticleColorMode::Color) {
        over.color = color;
        return;
    }
    for (GradientColorKey& key : over.gradient.colorKeys) {
        // Element 1 of the HSV value is saturation: (1, 0.5, 0.5) has 0.5 and is replaced, while
        // (0.5, 0.5, 0.5) has 0 and stays.
        if (key.color.ToHsv()[1] > 0.0f) key.color = color;
    }
}

}  // namespace

void ParticleSystemColorSetter::SetColor(const Color& color) {
    for (const ParticleColorData& data : colorDatas) {
        ParticleEffect* effect = data.particleSystem.Get();
        // An entry without an effect is skipped and the rest still get the colour.
        if (!effect) continue;
        switch (data.mode) {
            case ParticleColorTarget::StartColor:
                effect->startColor = color;
                break;
            case ParticleColorTarget::OverLifetime:
                SetOverLifetime(effect->colorOverLifetime, color);
                break;
            case ParticleColorTarget::Renderer:
                if (ParticleRenderer* r = effect->particleRenderer())
                    RendererColorSetter::SetColor(*r, color);
                break;
        }
    }
}

}  // namespace bistro::presentation
