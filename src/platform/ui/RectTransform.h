#pragma once
// The rectangle of an interface element, placed inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right).
// Equal anchors pin a point: the element keeps its size (sizeDelta) and sits with its pivot
// anchoredPosition away from that point. Apart anchors stretch: the element spans the
// anchored area grown by sizeDelta. The pivot is the fraction of the element's own rectangle
// that anchoredPosition places and that the object's local scale (x, y) scales around.
//
// Offsets and sizes are canvas units: the canvas scaler turns them into screen pixels (see
// Canvas). An object under a canvas without a RectTransform fills its parent's rectangle.
#include <glm/glm.hpp>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/UiRect.h"

namespace bistro::platform {

class Canvas;

// A rectangle on screen with the pixels per canvas unit that hold inside it.
struct PlacedRect {
    UiRect rect;
    glm::vec2 scale{1.0f};
};

class RectTransform : public Component {
public:
    static constexpr const char* kClassName = "RectTransform";

    glm::vec2 anchorMin{0.5f};  // fraction of the parent [Limit: 0..1]
    glm::vec2 anchorMax{0.5f};  // fraction of the parent [Limit: 0..1]
    glm::vec2 pivot{0.5f};      // fraction of the element [Limit: 0..1]
    // Offset of the pivot from the anchor point, in canvas units.
    glm::vec2 anchoredPosition{0.0f};  // canvas units [Limit: none]
    // Size (pinned anchors) or growth of the anchored area (apart anchors), in canvas units.
    glm::vec2 sizeDelta{100.0f};  // canvas units [Limit: none]

    // Places a child rectangle inside `parent` (screen pixels) at `scale` pixels per unit;
    // the child's own local scale is applied around its pivot.
    static UiRect Place(const UiRect& parent, glm::vec2 scale, glm::vec2 anchorMin,
                        glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                        glm::vec2 sizeDelta, glm::vec2 localScale = glm::vec2(1.0f));

    // Where the element is on screen now; empty when no canvas is among its parents.
    std::optional<UiRect> ScreenRect() const;
    // The same with the pixels per unit inside the element.
    std::optional<PlacedRect> Placed() const;
    // Its size in its own canvas units (the rect's pixels / pixels per unit); zero off-canvas.
    glm::vec2 LocalSize() const;

    // Sets pinned anchors and the anchored position so that the pivot lands on a screen point.
    void SetScreenPosition(glm::vec2 screenPoint);

    template <class B>
    static void Describe(B& b) {
        b.Field("anchorMin", &RectTransform::anchorMin);
        b.Field("anchorMax", &RectTransform::anchorMax);
        b.Field("pivot", &RectTransform::pivot);
        b.Field("anchoredPosition", &RectTransform::anchoredPosition);
        b.Field("sizeDelta", &RectTransform::sizeDelta);
    }
};

// Walks from `object` up to its canvas; empty when there is none.
std::optional<PlacedRect> PlaceObject(const SceneObject& object);
// The rectangle of `child` inside its parent's placed rectangle.
PlacedRect PlaceChild(const PlacedRect& parent, const SceneObject& child);

}  // namespace bistro::platform
