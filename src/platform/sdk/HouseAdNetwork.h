#pragma once
// The desktop's ad network: our own house ads, drawn in the game window from the game's own
// art. An interstitial shows its close button after kCloseAfterSeconds; a rewarded ad fills
// a progress ring for kRewardedSeconds and earns its reward at the end, and closing it
// before that earns nothing; the banner is a strip along the bottom edge. Where no one can
// press a button (headless runs, the autoplayer) the ads end by themselves on the game
// clock: an interstitial after kUnattendedInterstitialSeconds, a rewarded ad as soon as it
// earned its reward.
//
// BISTRO_ADS chooses what the network does, so that every path of the game can be reached:
//   fill      every load fills after kLoadSeconds (the default)
//   nofill    every load ends after kLoadSeconds without an ad
//   loadfail  every load fails at once with a network error
//   showfail  loads fill, but every show fails
//   slow      loads fill after kSlowLoadSeconds
#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AdNetwork.h"

namespace bistro::platform {

enum class HouseAdMode { Fill, NoFill, LoadFail, ShowFail, Slow };

struct HouseAdSettings {
    static constexpr const char* kVariable = "BISTRO_ADS";
    HouseAdMode mode = HouseAdMode::Fill;

    // The mode named by text; an unknown text keeps Fill with one warning.
    static HouseAdSettings Parse(std::string_view text);
    static HouseAdSettings FromEnvironment();
};

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
};

// Where the house ads' parts sit on a screen of `size` pixels (origin bottom-left), shared
// by the drawing and the hit test.
struct HouseAdLayout {
    explicit HouseAdLayout(glm::vec2 size);
    ScreenRect closeButton;  // top right of a full-screen ad
    ScreenRect banner;       // the strip along the bottom edge
    glm::vec2 artCenter{0.0f};
    float artRadius = 0.0f;
};

class HouseAdNetwork final : public AdNetwork {
public:
    static constexpr double kLoadSeconds = 1.0;                    // game seconds [Limit: > 0]
    static constexpr double kSlowLoadSeconds = 10.0;               // game seconds [Limit: > 0]
    static constexpr double kCloseAfterSeconds = 3.0;              // game seconds [Limit: >= 0]
    static constexpr double kUnattendedInterstitialSeconds = 5.0;  // [Limit: >= kCloseAfter]
    static constexpr double kRewardedSeconds = 10.0;               // game seconds [Limit: > 0]
    static constexpr int kArtCount = 3;

    // `attended`: a player is there to press the close buttons (the window); otherwise ads
    // end by themselves.
    HouseAdNetwork(Application& app, HouseAdSettings settings, bool attended);

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback done) override;
    void Show(AdFormat format, AdShowListener listener) override;
    void HideBanner() override;
    void Tick(float deltaTime) override;
    std::optional<AdView> FullScreen() const override;
    std::optional<AdView> Banner() const override;
    bool Covers(glm::vec2 point, glm::vec2 size) const override;

    // What the close button does: ends the full-screen ad on screen (a rewarded one before
    // its end earns nothing). False when none is on screen or its button is not shown yet.
    bool Close();

    // The window's network is attended; a picture of an ad makes the headless one so too.
    void SetAttended(bool attended) { attended_ = attended; }
    const HouseAdSettings& settings() const { return settings_; }
    bool loaded(AdFormat format) const { return Slot(format).loaded; }
    int showCount(AdFormat format) const { return Slot(format).shows; }

private:
    struct FormatSlot {
        bool loading = false;
        bool loaded = false;
        double loadLeft = 0.0;
        LoadCallback loadDone;
        int shows = 0;
    };
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        double elapsed = 0.0;
        bool rewardEarned = false;
        int artIndex = 0;
        AdShowListener listener;
    };
    struct Pending {
        std::int64_t afterFrame = 0;
        std::function<void()> call;
    };

    FormatSlot& Slot(AdFormat format) { return slots_[static_cast<std::size_t>(format) - 1]; }
    const FormatSlot& Slot(AdFormat format) const {
        return slots_[static_cast<std::size_t>(format) - 1];
    }
    // Runs `call` in a later frame than this one.
    void Later(std::function<void()> call);
    void RunPending();
    void AdvanceLoads(double dt);
    void AdvanceShowing(double dt);
    void EndShowing();
    AdView ViewOf(const Showing& s) const;

    Application& app_;
    HouseAdSettings settings_;
    bool attended_;
    std::array<FormatSlot, 3> slots_{};
    std::optional<Showing> showing_;
    bool bannerShown_ = false;
    double bannerElapsed_ = 0.0;
    int nextArt_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace bistro::platform
