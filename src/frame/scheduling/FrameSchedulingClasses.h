#pragma once

namespace bistro::frame {

// Registers the scheduling, pooling, condition, state machine, spawner and animator classes
// (and the engine components they drive) with the reflection registry. Safe to call twice.
void RegisterFrameSchedulingClasses();

}  // namespace bistro::frame
