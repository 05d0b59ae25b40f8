#pragma once
// An advertising network: loads full-screen ads (rewarded, interstitial) and a bottom banner
// in the background and shows them on request. Every answer and notification comes on the
// main thread in a later frame than the call that caused it, never inside the call, so a
// caller's state is settled before it hears back. The desktop network serves our own house
// ads (HouseAdNetwork.h); tests use it with a fixed setting or replace it.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace bistro::platform {

class Application;

// The numbers are the analytics' ad types.
enum class AdFormat { Banner = 1, Interstitial = 2, Rewarded = 3 };

const char* AdFormatName(AdFormat format);

// An impression's estimated revenue, as ad networks report it.
struct AdPaidEvent {
    long long valueMicros = 0;  // currency units times 1,000,000 [Limit: >= 0]
    std::string currencyCode;   // ISO 4217
    int precision = 0;          // 0 unknown, 1 estimated, 2 publisher defined, 3 precise
};

// What one show reports. Unset members are not called.
struct AdShowListener {
    std::function<void()> rewarded;  // rewarded ads only: the player earned the reward
    std::function<void()> closed;    // the ad went away after showing (any way)
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const AdPaidEvent&)> paid;
};

// What the window draws for the network now: the full-screen ad or the banner strip.
struct AdView {
    AdFormat format = AdFormat::Interstitial;
    double elapsed = 0.0;     // seconds since the ad appeared
    double length = 0.0;      // rewarded: seconds to the reward; interstitial: to the close button
    bool closeShown = false;  // the close button can be pressed
    bool rewardEarned = false;
    int artIndex = 0;  // which of our pictures the ad shows
};

class AdNetwork {
public:
    // ok false with a reason ("no fill", a network error).
    using LoadCallback = std::function<void(bool ok, const std::string& error)>;

    virtual ~AdNetwork() = default;

    // Starts the network's own libraries; `done` when ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // Loads one ad of the format for the ad unit; a banner loads hidden. A new load of a
    // format replaces the ad loaded before.
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) = 0;
    // Shows the loaded ad of the format; without one, failedToShow.
    virtual void Show(AdFormat format, AdShowListener listener) = 0;
    // Hides a banner on screen; it stays loaded for the next Show.
    virtual void HideBanner() = 0;

    // Advanced once a frame after the Update hooks, by the frame's unscaled time: game time
    // stands while a full-screen ad is up (AdNetwork::Of's ticker holds it), and the ad must
    // still run out.
    virtual void Tick(float /*unscaledDeltaTime*/) {}
    // The full-screen ad on screen, if any; while there is one, game time is held.
    virtual std::optional<AdView> FullScreen() const { return std::nullopt; }
    // The banner on screen, if any.
    virtual std::optional<AdView> Banner() const { return std::nullopt; }
    // Whether what the network shows now covers a point of a screen of `size` pixels, so
    // that a press there is the ad's and not the game's.
    virtual bool Covers(glm::vec2 /*point*/, glm::vec2 /*size*/) const {
        return FullScreen().has_value();
    }

    // The application's network: the house network (setting from BISTRO_ADS, answered on
    // the game clock) unless Set replaced it.
    static AdNetwork& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<AdNetwork> network);
};

}  // namespace bistro::platform
