#pragma once
// Generational handles: what game code keeps across frames instead of raw pointers.
// A handle reads as empty once its target is destroyed, even if the slot is reused.
#include <cstdint>

namespace bistro::platform {

class Object;

struct HandleId {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

// Process-wide slot table; main thread only.
namespace HandleTable {
HandleId Register(Object* object);
void Release(HandleId id);
std::uint32_t LiveCount();

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The table as Register last left it, for Resolve to read inline: every Ref::Get goes through
// it, many thousands of times a frame.
inline const Slot* g_slots = nullptr;
inline std::uint32_t g_slotCount = 0;

inline Object* Resolve(HandleId id) {
    if (id.index >= g_slotCount) return nullptr;
    const Slot& s = g_slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
}  // namespace HandleTable

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined in Object.h, where Object is complete

    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { id_ = {}; }
    HandleId id() const { return id_; }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    HandleId id_;
};

}  // namespace bistro::platform
