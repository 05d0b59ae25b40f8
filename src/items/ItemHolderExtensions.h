#pragma once
// Questions every holder answers from its counts.
#include "items/IItemHolder.h"

namespace bistro::items {

struct ItemHolderExtensions {
    // Room for one more item (pending ones count).
    static bool HasCapacity(const IItemHolder& h) { return h.TotalItemCount() < h.Capacity(); }
    static bool HasUsableItem(const IItemHolder& h) { return h.UsableItemCount() > 0; }
    static bool HasItem(const IItemHolder& h) { return h.TotalItemCount() > 0; }
};

}  // namespace bistro::items
