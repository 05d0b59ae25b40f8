/*
 * Runs the rating dialog around starCount: a click sets it, UpdateStars paints it, and
 * SubmitRating either plays the wave or stores the rating and hides the screen. The wave paints
 * through SelectFirst and leaves starCount alone, so UpdateStars can bring the real choice back.
 */
#include "engagement/rateus/RateUsScreen.h"

#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"

namespace bistro::engagement {

using namespace bistro::platform;

bool RateUsScreen::HasRated() {
    return frame::PlayerPrefsX::GetBool(kHasRatedKey, false);
}

void RateUsScreen::SetHasRated(bool rated) {
    frame::PlayerPrefsX::SetBool(kHasRatedKey, rated);
}

void RateUsScreen::OnCreated() {
    if (Button* b = submitButton.Get()) Listen(b->onClick, &RateUsScreen::Submit);
    for (const auto& ref : stars)
        if (RateUsStar* star = ref.Get()) Listen(star->Clicked, &RateUsScreen::OnStarClicked);
}

void RateUsScreen::OnFirstActivated() {
    UpdateStars();
}

void RateUsScreen::ShowIfAvailable() {
    presentation::UIScreen* screen = uiScreen.Get();
    if (!screen || !IsAvailable(false) || screen->IsShown()) return;
    screen->Show();
}

void RateUsScreen::OnStarClicked(RateUsStar* star) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i].Get() != star) continue;
        // The index starts at 0 and the rating at 1: the third star has i = 2 and gives 3, and
        // SelectFirst(3) then fills indices 0, 1 and 2.
        starCount = static_cast<int>(i) + 1;
        break;
    }
    UpdateStars();
}

void RateUsScreen::UpdateStars() {
    SelectFirst(starCount);
}

void RateUsScreen::SelectFirst(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (RateUsStar* star = stars[i].Get()) star->SetIsSelected(static_cast<int>(i) < count);
}

void RateUsScreen::SubmitRating(bool toStore) {
    if (starCount <= 0) {
        // Pressing submit again restarts the wave, so two never paint the same stars together.
        StopSequence(wave_);
        waving_ = true;
        wave_ = StartSequence("Wave", Wave());
        return;
    }
    StopSequence(wave_);
    // A stopped wave does not reach its own last line, so the flag is cleared here and the stars
    // are repainted from starCount.
    waving_ = false;
    UpdateStars();
    SetHasRated(true);
    // Kept at once: a player who rated and quits straight from the store page is not asked
    // again at the next start.
    app().SaveNow();
    if (toStore) {
        if (RateUs_Store* store = rateUs_Store.Get()) store->RateInStore(starCount);
    }
    if (presentation::UIScreen* screen = uiScreen.Get()) screen->Hide();
}

Sequence RateUsScreen::Wave() {
    for (int wave = 0; wave < kWaveCount; ++wave) {
        const int count = static_cast<int>(stars.size());
        for (int i = 1; i <= count; ++i) {
            SelectFirst(i);
            if (i < count) co_await WaitRealtime(kWaveStepSeconds);
        }
        co_await WaitRealtime(kWaveHoldSeconds);
        UpdateStars();
        // No pause follows the last wave. With five stars a wave takes 4 x 0.08 + 0.4 = 0.72 s, so
        // two with the gap take about 1.52 s.
        if (wave + 1 < kWaveCount) co_await WaitRealtime(kWaveStepSeconds);
    }
    waving_ = false;
}

}  // namespace bistro::engagement
