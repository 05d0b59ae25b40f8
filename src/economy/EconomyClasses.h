#pragma once
// Registers the economy's components, assets and records with the reflection registry, so
// that scene and asset files can name them. Safe to call more than once.
namespace bistro::economy {

void RegisterEconomyClasses();

}  // namespace bistro::economy
