#pragma once
// Registers the settings classes (the animated switches and their implementations, the
// persisted toggles and sliders, the group and mute buttons, the gear panel) with the
// reflection registry. Safe to call more than once.
namespace bistro::presentation {

void RegisterSettingsClasses();

}  // namespace bistro::presentation
