/*
 * Turns anchors, pivot, offset and size into a screen rectangle. PlaceIn recurses up to the root
 * canvas, which supplies the screen's rectangle and its scale factor, and PlaceChild then applies
 * one object per level on the way back down. Nothing is cached, so each query walks the parents
 * again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace bistro::platform {

UiRect RectTransform::Place(const UiRect& parent, glm::vec2 scale, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 anchoredPosition,
                            glm::vec2 sizeDelta, glm::vec2 localScale) {
    const glm::vec2 span = parent.size();
    const glm::vec2 aMin = parent.min + span * anchorMin;
    const glm::vec2 aMax = parent.min + span * anchorMax;
    // The anchored span is already in pixels, so only sizeDelta is scaled. For a parent 800 wide
    // at scale 2, with anchors and pivot 0.5, no offset and sizeDelta 100, the width is 200, from
    // 300 to 500.
    const glm::vec2 size = ((aMax - aMin) + sizeDelta * scale) * localScale;
    const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition * scale;
    UiRect r;
    r.min = pivotAt - size * pivot;
    r.max = r.min + size;
    return r;
}

namespace {

std::optional<PlacedRect> PlaceIn(const SceneObject& o) {
    // A canvas that is not the root is placed like an ordinary object.
    if (const Canvas* c = o.GetComponent<Canvas>(); c && c->IsRoot()) {
        const glm::vec2 screen = Screen::Of(o.app()).size();
        return PlacedRect{{glm::vec2(0.0f), screen}, glm::vec2(c->ScaleFactor(screen))};
    }
    const Transform* parent = o.transform().parent();
    if (!parent) return std::nullopt;
    std::optional<PlacedRect> p = PlaceIn(parent->sceneObject());
    if (!p) return std::nullopt;
    return PlaceChild(*p, o);
}

}  // namespace

PlacedRect PlaceChild(const PlacedRect& parent, const SceneObject& child) {
    const RectTransform* r = child.GetComponent<RectTransform>();
    if (!r) return parent;
    const glm::vec2 localScale(child.transform().localScale());
    return {RectTransform::Place(parent.rect, parent.scale, r->anchorMin, r->anchorMax, r->pivot,
                                 r->anchoredPosition, r->sizeDelta, localScale),
            parent.scale * localScale};
}

std::optional<PlacedRect> PlaceObject(const SceneObject& object) {
    return PlaceIn(object);
}

std::optional<PlacedRect> RectTransform::Placed() const {
    return PlaceObject(sceneObject());
}

std::optional<UiRect> RectTransform::ScreenRect() const {
    if (auto p = Placed()) return p->rect;
    return std::nullopt;
}

glm::vec2 RectTransform::LocalSize() const {
    auto p = Placed();
    if (!p || p->scale.x == 0.0f || p->scale.y == 0.0f) return glm::vec2(0.0f);
    // The scale includes the element's own local scale, which cancels here: sizeDelta 100 with
    // pinned anchors gives 100 at any nonzero local scale.
    return p->rect.size() / p->scale;
}

void RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
    const Transform* parent = transform().parent();
    if (!parent) return;
    auto p = PlaceObject(parent->sceneObject());
    if (!p || p->scale.x == 0.0f || p->scale.y == 0.0f) return;
    // With equal anchors, Place puts the pivot at the anchor point plus the scaled offset, which
    // the lines below solve for anchoredPosition.
    anchorMax = anchorMin;
    const glm::vec2 anchorAt = p->rect.min + p->rect.size() * anchorMin;
    anchoredPosition = (screenPoint - anchorAt) / p->scale;
}

}  // namespace bistro::platform
