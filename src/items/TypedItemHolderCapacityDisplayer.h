#pragma once
// A holder's fill shown on the interface: the icon of its first allowed kind and the text
// "<items>/<capacity>" (items in flight counted), kept up to date as items come and go and
// as the capacity upgrade rises.
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bistro::items {

class TypedItemHolderCapacityDisplayer : public platform::Component {
public:
    static constexpr const char* kClassName = "TypedItemHolderCapacityDisplayer";

    platform::Ref<TypedItemHolder> itemHolder;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> text;

    void UpdateText();
    // The first allowed kind's icon; no picture when the holder allows nothing.
    void UpdateIcon();

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &TypedItemHolderCapacityDisplayer::itemHolder);
        b.Field("icon", &TypedItemHolderCapacityDisplayer::icon);
        b.Field("text", &TypedItemHolderCapacityDisplayer::text);
        b.Rule("itemHolder", "must name the holder it shows",
               [](const TypedItemHolderCapacityDisplayer& d) {
                   return static_cast<bool>(d.itemHolder);
               });
    }
};

}  // namespace bistro::items
