#pragma once
// The autoplayer as a frame system: it survives scene loads with the application, finds
// the cook again in each scene, lets the player brain act at the end of every frame (its
// pointer events are read in the next frame's input phase, as a finger's are) and keeps
// the balancing report.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoPlayReport.h"
#include "autoplay/OfferTapper.h"
#include "autoplay/PlayerBrain.h"
#include "autoplay/PromoBannerTap.h"
#include "platform/core/Application.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace bistro::economy {
class ResourceManager;
}  // namespace bistro::economy

namespace bistro::autoplay {

class AutoPlayer : public platform::FrameSystem {
public:
    // Between two looks at the purse for the balance page's cash curve.
    static constexpr double kCashSampleSeconds = 10.0;  // game seconds [Limit: > 0]

    // Adds the autoplayer to `app` (once; a second call returns the first). Call it
    // outside a frame.
    static AutoPlayer& Install(platform::Application& app);

    explicit AutoPlayer(platform::Application& app);

    void OnEndOfFrame() override;

    // The report as things stand (pads counted over the loaded scenes).
    AutoPlayReport Report() const;
    PlayerBrain& Brain() { return brain_; }
    const PromoBannerTap& PromoTap() const { return promoTap_; }

private:
    void WatchPurse();
    void OnPurseUpdated();
    // A world scene loaded: a visit starts (any other scene, such as the boot scene, ends it).
    void StartVisit(platform::Scene& scene);
    void OnUnlocked(const std::string& id);
    void SampleCash();
    // The pads of the loaded scenes: all, and those unlocked.
    std::pair<int, int> CountPads() const;
    // Counts each ad as it comes on screen.
    void WatchAds();

    platform::Application& app_;
    PlayerBrain brain_;
    PromoBannerTap promoTap_;
    OfferTapper offers_;
    AutoPlayReport report_;
    platform::EventConnection unlocked_, checkedOut_, sceneLoaded_;
    platform::EventConnection rewardedEnded_, ticketUsed_;
    bool fullScreenShown_ = false;
    double lastFullScreenElapsed_ = 0.0;
    bool bannerShown_ = false;
    platform::EventConnection purseUpdated_, purseAdded_;
    platform::Ref<economy::ResourceManager> purse_;
    int purseCount_ = 0;
    bool visibleAddition_ = false;
    bool visiting_ = false;  // report_.worlds.back() is the visit under way
    std::vector<platform::EventConnection> upgraded_;
    double nextCashSample_ = 0.0;
};

}  // namespace bistro::autoplay
