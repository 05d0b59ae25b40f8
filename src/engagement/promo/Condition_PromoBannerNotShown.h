#pragma once
// Met while no promotional banner is on screen (and so always when there is no promotional
// video player): keeps an interstitial from being asked for over a banner.
#include "frame/scheduling/Condition.h"

namespace bistro::engagement {

class Condition_PromoBannerNotShown : public frame::Condition {
public:
    static constexpr const char* kClassName = "Condition_PromoBannerNotShown";

    bool ConditionMet() override;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        Condition::Describe(b);
    }
};

}  // namespace bistro::engagement
