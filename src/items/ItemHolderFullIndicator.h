#pragma once
// A "full" sign over a holder: shown exactly when the holder has no room left, standing in
// the slot just above the last item. Switched off entirely while `isActive` is false (a
// station that is still locked never shows it). With a `countText`, the sign also says how
// many the holder holds: "<fullLabel> <count>" (a cook's full stack: "MAX 4"). On a
// carrier the sign keeps above `minHeight`, so that a short stack's sign stays clear of the
// carrier's face.
#include <string>

#include "items/GenericItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace bistro::items {

class ItemHolderFullIndicator : public platform::Component {
public:
    static constexpr const char* kClassName = "ItemHolderFullIndicator";

    platform::Ref<GenericItemHolder> itemHolder;
    platform::Ref<platform::SceneObject> indicator;
    platform::Ref<platform::Text> countText;  // may be empty
    std::string fullLabel = "MAX";
    bool isActive = true;
    float minHeight = 0.0f;  // m over the holder's object: the sign stands no lower [Limit: >= 0]

    bool IsActive() const { return isActive; }
    // Stores the flag and updates the sign at once.
    void SetIsActive(bool active);
    void UpdateIndicator();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &ItemHolderFullIndicator::itemHolder);
        b.Field("indicator", &ItemHolderFullIndicator::indicator);
        b.Field("countText", &ItemHolderFullIndicator::countText);
        b.Field("fullLabel", &ItemHolderFullIndicator::fullLabel);
        b.Field("isActive", &ItemHolderFullIndicator::isActive);
        b.Field("minHeight", &ItemHolderFullIndicator::minHeight);
        b.Method("SetIsActive", &ItemHolderFullIndicator::SetIsActive);
        b.Method("UpdateIndicator", &ItemHolderFullIndicator::UpdateIndicator);
        b.Rule("itemHolder", "must name the holder it watches",
               [](const ItemHolderFullIndicator& i) { return static_cast<bool>(i.itemHolder); });
        b.Rule("minHeight", "must not be negative",
               [](const ItemHolderFullIndicator& i) { return i.minHeight >= 0.0f; });
        b.Rule("indicator", "must name the sign to show",
               [](const ItemHolderFullIndicator& i) { return static_cast<bool>(i.indicator); });
    }
};

}  // namespace bistro::items
