#pragma once
// Item holders stacking on a grid formation, as stations, shelves and hands use them.
#include <glm/glm.hpp>

#include "items/Formation_Grid.h"
#include "platform/core/SceneObject.h"

namespace bistro::testkit {

// On `o`: a grid formation with cells `cell` apart, then a holder of kind H of `capacity`
// items stacking on it; `configure(H&)` sets its other fields before its hooks run.
template <class H, class F>
H* HolderOn(platform::SceneObject* o, int capacity, glm::vec3 cell, F configure) {
    auto* grid = o->AddComponentWith<items::Formation_Grid>(
        [&](items::Formation_Grid& g) { g.cellSize = cell; });
    return o->AddComponentWith<H>([&](H& h) {
        h.capacity = capacity;
        h.formation = platform::Ref<items::Formation>(grid);
        configure(h);
    });
}
template <class H>
H* HolderOn(platform::SceneObject* o, int capacity, glm::vec3 cell = glm::vec3(1.0f)) {
    return HolderOn<H>(o, capacity, cell, [](H&) {});
}

}  // namespace bistro::testkit
