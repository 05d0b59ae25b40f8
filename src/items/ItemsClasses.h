#pragma once

namespace bistro::items {

// Registers the item, holder, formation and flight tuning classes (safe to call again).
void RegisterItemsClasses();

}  // namespace bistro::items
