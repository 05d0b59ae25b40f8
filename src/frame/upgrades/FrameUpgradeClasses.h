#pragma once
// Registers the upgrade assets with the reflection registry, so that scene and asset files
// can name them. Safe to call more than once.
namespace bistro::frame {

void RegisterFrameUpgradeClasses();

}  // namespace bistro::frame
