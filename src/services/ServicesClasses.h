#pragma once
// Registers the remote configuration classes with the reflection registry, so that scene and
// asset files can name them. Safe to call more than once.
namespace bistro::services {

void RegisterServicesClasses();

}  // namespace bistro::services
