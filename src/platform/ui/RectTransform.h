#pragma once
// The rectangle of an interface element, placed relative to its anchors. Only the anchored
// position lives here for now; the interface toolkit adds anchors, size and pivot.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"

namespace bistro::platform {

class RectTransform : public Component {
public:
    static constexpr const char* kClassName = "RectTransform";

    // Offset of the pivot from the anchor point, in canvas units.
    glm::vec2 anchoredPosition{0.0f};

    template <class B>
    static void Describe(B& b) {
        b.Field("anchoredPosition", &RectTransform::anchoredPosition);
    }
};

}  // namespace bistro::platform
