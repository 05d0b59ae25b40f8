#pragma once
// Components by class, so that finding every component of a class costs the number of those
// components, not the number of components in the scenes.
//
// Each scene keeps, for each lookup it has been asked (a class, or any of a few classes), the
// list of its components of that class or of a class derived from it, from the moment one is
// added to an object until it is destroyed, active or not: the caller reads each one's active
// state when it asks. A list is in the order a walk of the scene meets its components: objects
// in the order the scene took them (created in it, or moved in from another scene, last), and
// on one object its components in the order they were added. The first question about a class
// walks the scene once; from then on adding, destroying and moving objects keep the list.
//
// The application's registry knows which lookups have been asked and, for each class of
// component met, which of them it answers: a component's class is tested once per lookup, not
// once per question.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace bistro::platform {

// A lookup: components of any of the classes Ts (or of classes derived from them).
template <class... Ts>
struct AnyOf {
    static bool Matches(const Component& c) {
        return (... || (dynamic_cast<const Ts*>(&c) != nullptr));
    }
};

// The lookups one class of component answers (cached on each component).
struct ComponentKind {
    std::size_t checked = 0;         // lookups tested so far, in the order they were asked
    std::vector<std::size_t> slots;  // those it answers
    std::vector<bool> answers;       // by slot
};

// A component found by a lookup of T, as a T.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component
    }
}

class ComponentRegistry {
public:
    using Matcher = bool (*)(const Component&);

    // The slot of a lookup: the same in every application of the process.
    template <class Key>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    // Makes the lookup known to this application; returns its slot.
    template <class Key>
    std::size_t Ask() {
        const std::size_t slot = SlotOf<Key>();
        if (slot >= matchers_.size() || !matchers_[slot]) Know(slot, &Key::Matches);
        return slot;
    }
    Matcher matcher(std::size_t slot) const { return matchers_[slot]; }

    // The lookups that `c` answers. Call it while `c` is whole (not from its destructor).
    const std::vector<std::size_t>& SlotsOf(Component& c) { return Current(c).slots; }
    // Whether `c` answers a lookup: what a dynamic_cast would say, tested once per class.
    bool Answers(Component& c, std::size_t slot) {
        const ComponentKind& k = Current(c);
        return slot < k.answers.size() && k.answers[slot];
    }

    // Order of objects in their scenes: each adoption takes the next number.
    std::uint64_t NextObjectOrder() { return ++lastObjectOrder_; }

private:
    static std::size_t NextSlot();
    void Know(std::size_t slot, Matcher m);
    inline ComponentKind& Current(Component& c);
    ComponentKind& Refresh(Component& c);

    std::vector<Matcher> matchers_;   // by slot; empty where never asked
    std::vector<std::size_t> asked_;  // slots in the order they were first asked
    std::unordered_map<std::type_index, ComponentKind> kinds_;
    std::uint64_t lastObjectOrder_ = 0;
};

inline ComponentKind& ComponentRegistry::Current(Component& c) {
    ComponentKind* k = c.kind_;
    return k && k->checked == asked_.size() ? *k : Refresh(c);
}

// One scene's lists, by slot.
class ComponentLists {
public:
    // The components of `scene` that answer `slot`, in scene order.
    template <class Scene>
    const std::vector<Component*>& In(const Scene& scene, ComponentRegistry& registry,
                                      std::size_t slot);
    void Add(Component& c, ComponentRegistry& registry);
    void Remove(Component& c, ComponentRegistry& registry);

private:
    static bool Before(const Component* a, const Component* b);

    struct List {
        bool made = false;
        std::vector<Component*> items;
    };
    std::vector<List> lists_;
};

template <class Scene>
const std::vector<Component*>& ComponentLists::In(const Scene& scene, ComponentRegistry& registry,
                                                  std::size_t slot) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    List& list = lists_[slot];
    if (!list.made) {
        list.made = true;
        const ComponentRegistry::Matcher matches = registry.matcher(slot);
        for (const auto& o : scene.objects()) {
            for (const auto& c : o->components()) {
                if (matches(*c)) list.items.push_back(c.get());
            }
        }
    }
    return list.items;
}

}  // namespace bistro::platform
