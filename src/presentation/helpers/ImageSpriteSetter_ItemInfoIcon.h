#pragma once
// Shows an item kind's icon (an ingredient, a dish) on an interface image.
#include <string>

#include "items/ItemInfoBase.h"
#include "presentation/helpers/ImageSpriteSetter.h"

namespace bistro::presentation {

class ImageSpriteSetter_ItemInfoIcon : public ImageSpriteSetter {
public:
    static constexpr const char* kClassName = "ImageSpriteSetter_ItemInfoIcon";

    items::ItemInfoBase* itemInfo = nullptr;

    // No item kind, no sprite.
    std::string GetSprite() const override { return itemInfo ? itemInfo->Icon() : std::string(); }

    template <class B>
    static void Describe(B& b) {
        ImageSpriteSetter::Describe(b);
        b.Field("itemInfo", &ImageSpriteSetter_ItemInfoIcon::itemInfo);
    }
};

}  // namespace bistro::presentation
