#pragma once
// A plain item (an ingredient, a dirty plate).
#include "items/ItemBase.h"
#include "items/ItemInfo.h"

namespace bistro::items {

class Item : public ItemBase<items::ItemInfo> {
public:
    static constexpr const char* kClassName = "Item";
};

}  // namespace bistro::items
