#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace bistro::platform {

namespace {

// 0 left / bottom, 0.5 centre, 1 right / top.
glm::vec2 AlignmentFractions(TextAnchor a) {
    const int i = static_cast<int>(a);
    const int column = i % 3;
    const int row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace

void LayoutGroup::Apply() {
    std::vector<RectTransform*> items;
    for (Transform* t : transform().children()) {
        SceneObject& o = t->sceneObject();
        if (!o.activeSelf()) continue;
        if (const LayoutElement* e = o.GetComponent<LayoutElement>(); e && e->ignoreLayout)
            continue;
        if (RectTransform* r = o.GetComponent<RectTransform>()) items.push_back(r);
    }
    if (items.empty()) return;

    const RectTransform* own = GetComponent<RectTransform>();
    const glm::vec2 area = own ? own->LocalSize() : glm::vec2(0.0f);
    const glm::vec2 align = AlignmentFractions(childAlignment);
    const bool h = Horizontal();

    // Sizes as drawn (local scale included), along and across the line.
    float length = spacing * static_cast<float>(items.size() - 1);
    for (RectTransform* r : items) {
        const glm::vec2 s = r->sizeDelta * glm::vec2(r->transform().localScale());
        length += h ? s.x : s.y;
    }
    const float innerW = area.x - padding.left - padding.right;
    const float innerH = area.y - padding.top - padding.bottom;

    // The line's start: from the left for a row, from the top for a column.
    float pen = h ? padding.left + (innerW - length) * align.x
                  : padding.top + (innerH - length) * (1.0f - align.y);
    for (RectTransform* r : items) {
        const glm::vec2 s = r->sizeDelta * glm::vec2(r->transform().localScale());
        r->anchorMin = r->anchorMax = {0.0f, 1.0f};  // the group's top-left corner
        glm::vec2 minCorner;  // the child's bottom-left from the group's top-left, y up
        if (h) {
            minCorner.x = pen;
            minCorner.y = -(padding.top + (innerH - s.y) * (1.0f - align.y)) - s.y;
            pen += s.x + spacing;
        } else {
            minCorner.x = padding.left + (innerW - s.x) * align.x;
            minCorner.y = -(pen + s.y);
            pen += s.y + spacing;
        }
        r->anchoredPosition = minCorner + s * r->pivot;
    }
}

}  // namespace bistro::platform
