/*
 * Binds the inherited step loop to a RectTransform, whose glm::vec2 position it reads, filters and
 * writes through these overrides.
 */
#pragma once
// Animates an interface rectangle's anchored position between its reference position plus
// each modifier.
#include <glm/glm.hpp>

#include "frame/animation/Lerper.h"
#include "platform/ui/RectTransform.h"

namespace bistro::VelmoAssets::Lerper {

class AnchoredPositionLerper : public LerperOf<platform::RectTransform, glm::vec2, glm::vec2> {
public:
    static constexpr const char* kClassName = "AnchoredPositionLerper";

    glm::vec2 LerpedValue() const override;
    void SetLerpedValue(glm::vec2 value) override;
    // The modifier is an offset: with referenceValue (100, 50), a modifier of (0, -20) gives (100,
    // 30), and a zero modifier gives the reference itself.
    glm::vec2 GetFirstValue() const override { return firstValueModifier + referenceValue; }
    glm::vec2 GetSecondValue() const override { return secondValueModifier + referenceValue; }
    float GetDistance(glm::vec2 a, glm::vec2 b) const override;
    glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) const override;
    using LerperOf::Lerp;

    template <class B>
    static void Describe(B& b) {
        LerperOf::Describe(b);
    }
};

}  // namespace bistro::VelmoAssets::Lerper
