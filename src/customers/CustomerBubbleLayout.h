#pragma once
// Keeps the customers' bubbles apart on the screen: each frame, once everything has moved
// (after the end-of-frame sequences, just before the frame is drawn), every shown bubble is placed
// over its head as seen by the main camera, and one that would cover a bubble placed before it
// (lower on the screen first) is lifted along the camera's up until it clears it by `gap`. Nothing
// of the game reads the bubbles' places, so headless runs play the same with or without it (the
// simulation, which draws nothing, skips it with the whole render phase).
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class CustomerBubbleLayout : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerBubbleLayout";
    float gap = 4.0f;  // screen pixels [Limit: >= 0]

    // A bubble's rectangle on the screen (pixels, origin bottom-left).
    struct ScreenRect {
        glm::vec2 min{0.0f}, max{0.0f};
        bool Overlaps(const ScreenRect& o) const {
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
    };

    void Arrange();
    // The enabled layout of the run; nullptr while there is none.
    static CustomerBubbleLayout* Current();

    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("gap", &CustomerBubbleLayout::gap);
        b.Rule("gap", "must not be negative",
               [](const CustomerBubbleLayout& l) { return l.gap >= 0.0f; });
    }

private:
    struct Statics {
        platform::Ref<CustomerBubbleLayout> current;
    };
    static Statics& S();
};

}  // namespace bistro::customers
