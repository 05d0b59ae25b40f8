#pragma once
// Start-up, loading and world-index classes for the data files, and the start hooks.
#include "platform/core/Application.h"

namespace bistro::frame {

void RegisterFrameLoadingClasses();

// The per-application start hooks: target frame rate, first-launch date, session count.
// They run after the boot scene's components are created and before any first activation.
void AddStartHooks(platform::Application& app);

}  // namespace bistro::frame
