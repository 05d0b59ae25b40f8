#pragma once
// Registers the travel and world-bookkeeping classes with the reflection registry, and the
// travel shot screen. Safe to call more than once.
namespace bistro::worlds {

void RegisterWorldsClasses();

}  // namespace bistro::worlds
