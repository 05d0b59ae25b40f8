#pragma once
// Something a character or a station can hold: a pooled scene object of a kind. Holders keep
// Ref<IItem>; an item is in at most one holder at a time.
#include <cstdint>

#include "frame/scheduling/PooledComponent.h"
#include "items/IItemHolder.h"
#include "platform/core/Handle.h"

namespace bistro::items {

class IItemInfo;
class ItemHelper;

class IItem : public frame::PooledComponent {
public:
    // The item's kind; nullptr when none was set.
    virtual IItemInfo* ItemInfo() const = 0;
    // A new instance of this item used as a template, taken from its pool and activated.
    // nullptr when the pool cannot make one (logged by the pool).
    virtual IItem* Create() = 0;

private:
    friend class ItemHelper;
    // Bumped by every flight and immediate placement: an older flight that sees a newer
    // number has been overtaken and stops.
    std::uint32_t flightNumber_ = 0;
    // The holder the item is flying into; empty once it has landed or been placed.
    platform::Ref<IItemHolder> flightTarget_;
};

}  // namespace bistro::items
