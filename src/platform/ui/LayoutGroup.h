#pragma once
// Lines up the active children that have a RectTransform in a row (HorizontalLayoutGroup,
// left to right) or a column (VerticalLayoutGroup, top to bottom), each at its own size,
// `spacing` apart and inside `padding`; the line as a whole sits in the group's rectangle by
// childAlignment. Children are moved by pinning their anchors to the group's corner and
// setting their anchored positions. Runs every LateUpdate (counters that appear or hide
// re-flow in the same frame) and on Apply().
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/Text.h"

namespace bistro::platform {

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;  // canvas units [Limit: none]

    template <class B>
    static void Describe(B& b) {
        b.Field("left", &LayoutPadding::left);
        b.Field("right", &LayoutPadding::right);
        b.Field("top", &LayoutPadding::top);
        b.Field("bottom", &LayoutPadding::bottom);
    }
};

// On a child of a layout group: `ignoreLayout` takes the child out of the line, so an
// object that must stay active (to keep its timers running) takes no room while it shows
// nothing.
class LayoutElement : public Component {
public:
    static constexpr const char* kClassName = "LayoutElement";

    bool ignoreLayout = false;

    template <class B>
    static void Describe(B& b) {
        b.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    }
};

class LayoutGroup : public Component {
public:
    float spacing = 0.0f;  // canvas units [Limit: none]
    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Apply();
    void LateUpdate() override { Apply(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("spacing", &LayoutGroup::spacing);
        b.Field("padding", &LayoutGroup::padding);
        b.Field("childAlignment", &LayoutGroup::childAlignment);
        b.Method("Apply", &LayoutGroup::Apply);
    }

protected:
    virtual bool Horizontal() const = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* kClassName = "HorizontalLayoutGroup";

protected:
    bool Horizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* kClassName = "VerticalLayoutGroup";

protected:
    bool Horizontal() const override { return false; }
};

}  // namespace bistro::platform
