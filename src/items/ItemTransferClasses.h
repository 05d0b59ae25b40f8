#pragma once
// Describes the transfer, holder-persistence, indicator and inventory classes to the
// reflection registry. Safe to call more than once.
namespace bistro::items {

void RegisterItemTransferClasses();

}  // namespace bistro::items
