#pragma once
// Frames the kitchen row that is open: the row's pieces (shelves, stations, serving tables)
// are named in data, and those active now set the span. It backs the follow camera off until
// the row fits the view's width, never so far that the view leaves the room (the follow's
// bounds win: a portrait view wide enough for a long row would be deeper than the room, and
// everything in it small), and leans the view sideways to keep as much of the row in sight
// as the cook, kept clear of the edges, allows. Portrait screens are narrow, so without this
// the cook at one end of the row cannot see the other. Sits beside the rig's CameraFollow
// and sets its zoom and lean each frame, before the follow moves; while the camera visits
// something else (CameraFocusManager) it does not lean.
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
    float margin = 1.2f;      // m on each side of the outermost pieces [Limit: >= 0]
    float minWidth = 10.0f;   // m: never closer than this much floor across [Limit: > 0]
    float maxWidth = 20.0f;   // m: never backs off further [Limit: >= minWidth]
    float cookMargin = 2.0f;  // m kept between the cook and the view's sides [Limit: >= 0]

    // Metres of floor across the view the open row asks for (within min and max width).
    float WantedWidth() const;
    // The open row's span along x (its outermost pieces and the margin); false when none is
    // open.
    bool RowSpan(float& lo, float& hi) const;
    // The lean that keeps the row [lo, hi] in a view `half` metres either side of its middle,
    // as far as the target at `x` stays `margin` inside it.
    static float LeanFor(float x, float lo, float hi, float half, float margin);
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
        b.Field("cookMargin", &KitchenRowFraming::cookMargin);
        b.Rule("minWidth", "must be above 0 and at most maxWidth", [](const KitchenRowFraming& f) {
            return f.minWidth > 0.0f && f.minWidth <= f.maxWidth;
        });
    }
};

}  // namespace bistro::characters
