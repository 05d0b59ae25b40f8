/*
 * Keeps each scene's component lists sorted and works out which lookups a component class answers.
 * Add and Remove ask the registry for the component's slots, then update those lists that have
 * already been built. Both rely on binary search, so the values Before compares must not change
 * while a component is listed.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/core/SceneObject.h"

namespace bistro::platform {

// Scene order of two components of one scene: their objects' order, then the order they
// were added in (creation numbers grow, and an object's list only appends).
bool ComponentLists::Before(const Component* a, const Component* b) {
    const std::uint64_t oa = a->owner_->sceneOrder_, ob = b->owner_->sceneOrder_;
    if (oa != ob) return oa < ob;
    return a->creationSeq_ < b->creationSeq_;
}

std::size_t ComponentRegistry::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void ComponentRegistry::Know(std::size_t slot, Matcher m) {
    // Slot numbers are shared across the process, so a registry can have gaps: asking for slot 5
    // first leaves 0 to 4 null.
    if (slot >= matchers_.size()) matchers_.resize(slot + 1, nullptr);
    matchers_[slot] = m;
    asked_.push_back(slot);
}

ComponentKind& ComponentRegistry::Refresh(Component& c) {
    ComponentKind*& kind = c.kind_;
    if (!kind) kind = &kinds_[std::type_index(typeid(c))];
    // Resumes at the first lookup this class was not tested for: with checked at 2 and four asked,
    // only entries 2 and 3 run. One instance answers for its whole class, since kinds_ is keyed by
    // dynamic type.
    for (; kind->checked < asked_.size(); ++kind->checked) {
        const std::size_t slot = asked_[kind->checked];
        if (!matchers_[slot](c)) continue;
        kind->slots.push_back(slot);
        if (slot >= kind->answers.size()) kind->answers.resize(slot + 1, false);
        kind->answers[slot] = true;
    }
    return *kind;
}

void ComponentLists::Add(Component& c, ComponentRegistry& registry) {
    for (std::size_t slot : registry.SlotsOf(c)) {
        if (slot >= lists_.size() || !lists_[slot].made) continue;
        std::vector<Component*>& items = lists_[slot].items;
        // New components mostly sit on the newest object: then they go last.
        if (items.empty() || Before(items.back(), &c)) {
            items.push_back(&c);
        } else {
            items.insert(std::upper_bound(items.begin(), items.end(), &c, Before), &c);
        }
    }
}

void ComponentLists::Remove(Component& c, ComponentRegistry& registry) {
    for (std::size_t slot : registry.SlotsOf(c)) {
        if (slot >= lists_.size() || !lists_[slot].made) continue;
        std::vector<Component*>& items = lists_[slot].items;
        auto it = std::lower_bound(items.begin(), items.end(), &c, Before);
        if (it == items.end() || *it != &c) {
            assert(false && "a registered component is out of its place");
            // With assertions compiled out, a linear search still finds the component wherever it
            // sits.
            it = std::find(items.begin(), items.end(), &c);
            if (it == items.end()) continue;
        }
        items.erase(it);
    }
}

}  // namespace bistro::platform
