#pragma once

namespace bistro::engagement {

// The engagement services' classes (and the engine classes they name in data), and the
// screens `bistro shot --screen` can open.
void RegisterEngagementClasses();

}  // namespace bistro::engagement
