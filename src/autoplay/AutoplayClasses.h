#pragma once

namespace bistro::autoplay {

// The goal pointer, which shows a player the step the autoplayer would take.
void RegisterAutoplayClasses();

}  // namespace bistro::autoplay
