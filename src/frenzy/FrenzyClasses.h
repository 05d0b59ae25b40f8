#pragma once

namespace bistro::frenzy {

void RegisterFrenzyClasses();

}  // namespace bistro::frenzy
