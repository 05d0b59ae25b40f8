#pragma once

namespace bistro::engagement {

// The network check's classes, and the screens `bistro shot --screen` can open.
void RegisterEngagementClasses();

}  // namespace bistro::engagement
