#pragma once
// The designers' view of an autoplayed run's balance: one self-contained HTML page (inline
// SVG, no outside scripts, styles or fonts) with the cash over game time and each world
// visit's unlock timeline, gaps between unlocks longer than kLongGapSeconds marked.
#include <string>

#include "autoplay/AutoPlayReport.h"

namespace bistro::autoplay {

// The longest wait between two unlocks the pacing allows.
constexpr double kLongGapSeconds = 240.0;  // game seconds [Limit: > 0]

std::string ReportPageHtml(const AutoPlayReport& report);

}  // namespace bistro::autoplay
