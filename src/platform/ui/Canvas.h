#pragma once
// The root of an interface: its rectangle is the whole screen, and its scaler turns canvas
// units into screen pixels. Designs are laid out for a portrait reference resolution; on
// another screen the scale follows the width, the height or a blend (matchWidthOrHeight 0 is
// the width, 1 the height), blended in log space so that halving one side and doubling the
// other cancels out.
//
// Canvases draw in ascending sortingOrder (ties in the order they are found), each over the
// world; the later one is on top and is hit first. A canvas under another canvas is just a
// part of it.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

class Canvas : public Component {
public:
    static constexpr const char* kClassName = "Canvas";

    glm::vec2 referenceResolution{1080.0f, 1920.0f};  // pixels [Limit: > 0]
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height; fraction [Limit: 0..1]
    // Off: one canvas unit is one screen pixel whatever the screen.
    bool scaleWithScreenSize = true;
    int sortingOrder = 0;  // draw order, higher on top [Limit: none]

    // Pixels per canvas unit on a screen of `screenSize` pixels.
    float ScaleFactor(glm::vec2 screenSize) const;
    // Pixels per canvas unit on the application's screen now.
    float ScaleFactor() const;
    // True when no canvas is among its parents.
    bool IsRoot() const;

    // Installs the interface's event system (pointer events and the over-interface test).
    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("referenceResolution", &Canvas::referenceResolution);
        b.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        b.Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize);
        b.Field("sortingOrder", &Canvas::sortingOrder);
        b.Rule("referenceResolution", "must be above 0 on both sides", [](const Canvas& c) {
            return c.referenceResolution.x > 0.0f && c.referenceResolution.y > 0.0f;
        });
    }
};

}  // namespace bistro::platform
