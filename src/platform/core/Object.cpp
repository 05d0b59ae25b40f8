/*
 * Keeps the slot table behind every handle: an Object takes a slot when constructed and gives it
 * back when destroyed. Freed indices are reused last in, first out, and the generation tells
 * successive tenants apart.
 */
#include "platform/core/Object.h"

#include <cassert>
#include <vector>

namespace bistro::platform {
namespace {
using HandleTable::Slot;
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}
std::vector<std::uint32_t>& FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::uint32_t g_live = 0;
}  // namespace

HandleId HandleTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
        // Growing may move the vector's storage, so the pointer and count that Resolve reads are
        // published again; reusing a slot moves nothing.
        HandleTable::g_slots = slots.data();
        HandleTable::g_slotCount = static_cast<std::uint32_t>(slots.size());
    }
    slots[index].object = object;
    ++g_live;
    return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& s = slots[id.index];
    // A second release of the same id stops here, so an index cannot enter the free list twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // After {5, 1} is released, slot 5 is next handed out as {5, 2}, and the old handle reads as
    // null.
    ++s.generation;
    // Skips 0 on wraparound, the generation of an empty handle.
    if (s.generation == 0) s.generation = 1;
    FreeList().push_back(id.index);
    --g_live;
}

std::uint32_t HandleTable::LiveCount() {
    return g_live;
}

Object::Object() : handle_(HandleTable::Register(this)) {}
Object::~Object() {
    HandleTable::Release(handle_);
}

}  // namespace bistro::platform
