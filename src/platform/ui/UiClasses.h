#pragma once

namespace bistro::platform {

// The interface components (canvases, groups, rect transforms, images, text labels, buttons, layout
// groups). Subsystems whose pooled templates carry them call this too: pools copy only registered
// components.
void RegisterUiClasses();

}  // namespace bistro::platform
