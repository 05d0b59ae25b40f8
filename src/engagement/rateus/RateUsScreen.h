#pragma once
// The five-star rate-us screen. A star picks the rating (that star and every one before it
// are selected). Submitting with no star plays the attention wave twice and keeps the
// screen open; with at least one, the player is marked as having rated ("hasRated"), the
// store page opens whatever the rating, and the screen hides. A player who has rated is
// never asked again: ShowIfAvailable (wired to the prompters' event) does nothing then.
#include <vector>

#include "engagement/rateus/RateUsStar.h"
#include "engagement/rateus/RateUs_Store.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "presentation/UIScreen.h"

namespace bistro::engagement {

class RateUsScreen final : public platform::Component {
public:
    static constexpr const char* kClassName = "RateUsScreen";
    static constexpr const char* kHasRatedKey = "hasRated";
    static constexpr float kWaveStepSeconds = 0.08f;  // real seconds between stars
    static constexpr float kWaveHoldSeconds = 0.4f;   // real seconds after the last star
    static constexpr int kWaveCount = 2;

    platform::Ref<platform::Button> submitButton;
    std::vector<platform::Ref<RateUsStar>> stars;
    int starCount = 0;  // stars chosen [Limit: 0..stars]
    platform::Ref<RateUs_Store> rateUs_Store;
    platform::Ref<presentation::UIScreen> uiScreen;

    static bool HasRated();  // stored, default false
    static void SetHasRated(bool rated);

    bool IsAvailable(bool force) const { return force || !HasRated(); }
    void ShowIfAvailable();
    // With stars: rated, the store page (when toStore), hidden. Without: the wave.
    void SubmitRating(bool toStore);
    void UpdateStars();
    bool IsWaving() const { return waving_; }

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("submitButton", &RateUsScreen::submitButton);
        b.Field("stars", &RateUsScreen::stars);
        b.Field("rateUs_Store", &RateUsScreen::rateUs_Store);
        b.Field("uiScreen", &RateUsScreen::uiScreen);
        b.Method("ShowIfAvailable", &RateUsScreen::ShowIfAvailable);
        b.Method("SubmitRating", &RateUsScreen::SubmitRating);
        b.Rule("uiScreen", "must name the interface screen it shows on",
               [](const RateUsScreen& s) { return static_cast<bool>(s.uiScreen); });
        b.Rule("stars", "must list at least one star and no empty entry",
               [](const RateUsScreen& s) {
                   if (s.stars.empty()) return false;
                   for (const auto& star : s.stars)
                       if (!star) return false;
                   return true;
               });
    }

private:
    void OnStarClicked(RateUsStar* star);
    void Submit() { SubmitRating(true); }
    void SelectFirst(int count);
    platform::Sequence Wave();

    platform::SequenceHandle wave_;
    bool waving_ = false;
};

}  // namespace bistro::engagement
