#pragma once
// The kind of a plain item: ingredients, dirty plates and anything without a price.
#include "items/ItemInfoGeneric.h"

namespace bistro::items {

class Item;

class ItemInfo : public ItemInfoGeneric<Item> {
public:
    static constexpr const char* kClassName = "ItemInfo";
};

}  // namespace bistro::items
