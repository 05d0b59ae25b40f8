#pragma once
// The autoplayer's answer to the promotional banner: like a player who has looked at it, it
// taps the banner, which opens the promoted game's page through the UrlOpener (a headless
// run only logs the address) and takes the banner away. The tap is a finger of its own; the
// autoplayer lifts its steering finger while the banner is up (BannerUp), so that no press of
// that finger lands on the banner.
#include "platform/core/Application.h"

namespace bistro::autoplay {

class PromoBannerTap {
public:
    // How long the banner is looked at before the tap: past its close button's delay, as
    // the promotional banner's shot screen expects.
    static constexpr double kLookSeconds = 4.0;  // unscaled seconds [Limit: >= 0]
    static constexpr int kFinger = 1;            // the steering finger is 0

    explicit PromoBannerTap(platform::Application& app) : app_(app) {}

    // Once a frame, at its end: the events are read in the next frame's input phase.
    void Tick();
    // A promotional banner covers the game now.
    static bool BannerUp();
    int taps() const { return taps_; }

private:
    platform::Application& app_;
    double shownSince_ = -1.0;  // unscaled time the banner was first seen; < 0 while none
    bool fingerDown_ = false;
    glm::vec2 at_{0.0f};
    int taps_ = 0;
};

}  // namespace bistro::autoplay
