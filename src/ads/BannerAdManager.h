#pragma once
// Keeps an ad banner on screen whenever every condition on its object holds, and takes it
// down in the same frame when one stops holding.
#include <vector>

#include "frame/scheduling/Condition.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"

namespace bistro::ads {

class BannerAdManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "BannerAdManager";

    static BannerAdManager* Instance();
    void ShowBannerAd();
    void HideBannerAd();

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Method("ShowBannerAd", &BannerAdManager::ShowBannerAd);
        b.Method("HideBannerAd", &BannerAdManager::HideBannerAd);
    }

private:
    platform::Sequence WaitForConditions();
    void OnConditionChanged();

    std::vector<platform::Ref<frame::Condition>> conditions_;
};

}  // namespace bistro::ads
