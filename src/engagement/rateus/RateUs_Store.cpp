/*
 * Hands the page address to the UrlOpener and returns its answer; starCount goes no further than
 * the log line.
 */
#include "engagement/rateus/RateUs_Store.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/UrlOpener.h"

namespace bistro::engagement {

bool RateUs_Store::RateInStore(int starCount) {
    const std::string url = StoreUrl();
    platform::Log::Info("rate-us: {} stars, opening the store page {}", starCount, url);
    return platform::UrlOpener::Of(app()).Open(url);
}

}  // namespace bistro::engagement
