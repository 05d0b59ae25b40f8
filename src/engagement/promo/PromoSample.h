#pragma once
// A promoted game's banner and video painted in code, written into a save folder's media
// folder as if downloaded, so that `bistro shot --screen promo-banner|promo-video` can show
// the promotional screens without a network.
#include <filesystem>

#include "platform/core/Result.h"

namespace bistro::engagement {

platform::Status WritePromoSample(const std::filesystem::path& saveDir);

}  // namespace bistro::engagement
