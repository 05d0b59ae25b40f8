#pragma once
// Describes the navigation components to the reflection registry, so that scenes and
// prefabs can carry surfaces, source tags and agents. Safe to call more than once.
namespace bistro::platform {

void RegisterNavClasses();

}  // namespace bistro::platform
