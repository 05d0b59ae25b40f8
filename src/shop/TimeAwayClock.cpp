#include "shop/TimeAwayClock.h"

#include <algorithm>
#include <utility>

#include "platform/core/Application.h"

namespace bistro::shop {

namespace {

struct Statics {
    TimeAwayClock::Source source;
};

}  // namespace

void TimeAwayClock::Set(platform::Application& app, Source source) {
    app.State<Statics>().source = std::move(source);
}

double TimeAwayClock::GetOfflineDuration(platform::Application& app) {
    const Source& source = app.State<Statics>().source;
    return source ? std::max(0.0, source()) : 0.0;
}

}  // namespace bistro::shop
