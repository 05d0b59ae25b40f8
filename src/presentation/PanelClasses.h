#pragma once

namespace bistro::presentation {

// Interface screens and panels, tabs and the text helpers (and the interface components
// they sit on).
void RegisterPanelClasses();

}  // namespace bistro::presentation
