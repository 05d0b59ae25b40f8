#pragma once
// The autoplayer's hand on the offer column: when an interface offer shows, it taps the
// offer's button with a finger of its own (down, then up a frame later, where a person's tap
// lands), and leaves it alone while the ad it asked for plays or a promotional banner covers
// the game. The cook's steering finger is never lifted for it.
#include <glm/glm.hpp>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Handle.h"

namespace bistro::rewarded {
class UIRewardedManager;
}  // namespace bistro::rewarded

namespace bistro::autoplay {

class OfferTapper {
public:
    static constexpr int kFinger = 1;              // the steering finger is 0
    static constexpr double kRetapSeconds = 15.0;  // game seconds between taps [Limit: > 0]

    explicit OfferTapper(platform::Application& app) : app_(app) {}

    // Once a frame, after the frame's interface has been laid out.
    void Tick();
    int taps() const { return taps_; }

private:
    rewarded::UIRewardedManager* ShownOffer() const;

    platform::Application& app_;
    std::optional<glm::vec2> pressedAt_;
    double lastTap_ = -kRetapSeconds;
    int taps_ = 0;
};

}  // namespace bistro::autoplay
