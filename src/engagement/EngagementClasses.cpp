#include "engagement/EngagementClasses.h"

#include "engagement/promo/Condition_PromoBannerNotShown.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiClasses.h"
#include "platform/video/VideoPlayer.h"

namespace bistro::engagement {

void RegisterEngagementClasses() {
    frame::RegisterFrameSchedulingClasses();
    platform::RegisterUiClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<platform::VideoPlayer>();
    r.AddComponent<PromoVideoPlayer>();
    r.AddComponent<Condition_PromoBannerNotShown>();
}

}  // namespace bistro::engagement
