#pragma once

namespace bistro::engagement {

// Registers the engagement services' classes (and the engine classes they name in data).
void RegisterEngagementClasses();

}  // namespace bistro::engagement
