/*
 * Feeds the inherited step loop a scene object's glm::vec3 scale, with one float modifier per end
 * applied to all three axes alike.
 */
#pragma once
// Animates a transform's local scale between modifier × its reference scale.
#include <glm/glm.hpp>

#include "frame/animation/Lerper.h"

namespace bistro::VelmoAssets::Lerper {

class ScaleLerper : public LerperOf<platform::SceneObject, glm::vec3, float> {
public:
    static constexpr const char* kClassName = "ScaleLerper";

    // The base starts float modifiers at 0, which would make both end scales zero; 1 makes both
    // equal the reference.
    ScaleLerper() {
        firstValueModifier = 1.0f;
        secondValueModifier = 1.0f;
    }

    glm::vec3 LerpedValue() const override;
    void SetLerpedValue(glm::vec3 value) override;
    // With referenceValue (2, 1, 1), a modifier of 1.5 gives (3, 1.5, 1.5).
    glm::vec3 GetFirstValue() const override { return firstValueModifier * referenceValue; }
    glm::vec3 GetSecondValue() const override { return secondValueModifier * referenceValue; }
    float GetDistance(glm::vec3 a, glm::vec3 b) const override;
    glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t) const override;
    using LerperOf::Lerp;

    template <class B>
    static void Describe(B& b) {
        LerperOf::Describe(b);
    }
};

}  // namespace bistro::VelmoAssets::Lerper
