#pragma once
// Fades and gates a whole branch of the interface: its alpha multiplies into every element
// below it, `interactable` off makes the buttons below ignore clicks, and `blocksRaycasts`
// off lets the pointer through to what lies underneath (and to the world). Nested groups
// combine (alphas multiply, the flags must all be on) unless a group ignores its parents.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

class SceneObject;

class CanvasGroup : public Component {
public:
    static constexpr const char* kClassName = "CanvasGroup";

    float alpha = 1.0f;  // fraction [Limit: 0..1]
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on `object` and its parents.
    static Effect Of(const SceneObject& object);
    // The effect of this object's own groups stacked over its parent's effect.
    static Effect Stack(const Effect& parent, const SceneObject& object);

    template <class B>
    static void Describe(B& b) {
        b.Field("alpha", &CanvasGroup::alpha);
        b.Field("interactable", &CanvasGroup::interactable);
        b.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        b.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

}  // namespace bistro::platform
