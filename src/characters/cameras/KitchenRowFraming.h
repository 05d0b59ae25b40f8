#pragma once
// Backs the follow camera off until the kitchen row that is open fits the view's width:
// the row's pieces (shelves, stations, serving tables) are named in data, and those active
// now set the span. Portrait screens are narrow, so without this the cook at one end of the
// row cannot see the other. Sits beside the rig's CameraFollow and sets its zoom each frame,
// before the follow moves.
#include <vector>

#include "characters/cameras/CameraFollow.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

class KitchenRowFraming : public platform::Component {
public:
    static constexpr const char* kClassName = "KitchenRowFraming";
    // Before the follow, so that it moves with this frame's zoom.
    static constexpr int kExecutionOrder = -10;

    std::vector<platform::Ref<platform::SceneObject>> row;
    float margin = 1.2f;     // m on each side of the outermost pieces [Limit: >= 0]
    float minWidth = 10.0f;  // m: never closer than this much floor across [Limit: > 0]
    float maxWidth = 20.0f;  // m: never backs off further [Limit: >= minWidth]

    // Metres of floor across the view the open row asks for (within min and max width).
    float WantedWidth() const;
    // The zoom that shows `width` across at the target's distance with framing `p`, for a
    // screen of `aspect`; never below 1, the framing as designed.
    static float ZoomFor(float width, const CameraFollow::Properties& p, float aspect);

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("row", &KitchenRowFraming::row);
        b.Field("margin", &KitchenRowFraming::margin);
        b.Field("minWidth", &KitchenRowFraming::minWidth);
        b.Field("maxWidth", &KitchenRowFraming::maxWidth);
        b.Rule("minWidth", "must be above 0 and at most maxWidth", [](const KitchenRowFraming& f) {
            return f.minWidth > 0.0f && f.minWidth <= f.maxWidth;
        });
    }
};

}  // namespace bistro::characters
