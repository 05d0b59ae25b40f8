#pragma once
// The offer on a pad to unlock it by watching a rewarded advertisement. Ordinary pads offer
// it a few times per run of the game, to a player who was away for a while and cannot pay
// the rest now; advertisement-only pads always offer it, and fill while the cook stands on
// them until the advertisement starts, once per visit.
//
// The allowance is class-wide: `RemainingAdCount` is set once per run from the remote
// settings and used only by ordinary pads; it never goes below zero.
#include <vector>

#include "characters/player/Humanoid_Player.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/scheduling/Condition.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Unlockable.h"
#include "services/remote/RewardedRemote.h"

namespace bistro::shop {

class UnlockablePopup : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockablePopup";
    // Away longer than this before the run: ordinary pads may offer the advertisement.
    static constexpr double kOfflineSecondsForOffers = 30.0 * 60.0;  // seconds
    static constexpr const char* kAdPlacement = "Unlockable";

    platform::Ref<platform::Image> requiredResourceIcon;
    platform::Ref<platform::Text> requiredCountText;
    economy::ScriptableResourceManager* scriptableResourceManager = nullptr;
    platform::Ref<platform::Button> adButton;
    platform::Ref<platform::Button> ticketButton;  // may be empty
    services::RewardedRemote* remote = nullptr;
    platform::Ref<platform::Image> fillImage;  // may be empty
    float fillDuration = 1.0f;                 // seconds on the pad before the offer [Limit: > 0]

    static int RemainingAdCount();
    static void SetRemainingAdCount(int count);
    // Raised after every unlock by advertisement, so every popup looks at its offer again.
    static platform::Event<>& AdWatched();

    progression::Unlockable* Unlockable() const { return unlockable_.Get(); }
    float FillTimer() const { return fillTimer_; }
    bool IsOfferShown() const;
    void RefreshButtons();
    void OnAdButton();
    void OnTicketButton();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("requiredResourceIcon", &UnlockablePopup::requiredResourceIcon);
        b.Field("requiredCountText", &UnlockablePopup::requiredCountText);
        b.Field("scriptableResourceManager", &UnlockablePopup::scriptableResourceManager);
        b.Field("adButton", &UnlockablePopup::adButton);
        b.Field("ticketButton", &UnlockablePopup::ticketButton);
        b.Field("remote", &UnlockablePopup::remote);
        b.Field("fillImage", &UnlockablePopup::fillImage);
        b.Field("fillDuration", &UnlockablePopup::fillDuration);
        b.Method("OnAdButton", &UnlockablePopup::OnAdButton);
        b.Method("OnTicketButton", &UnlockablePopup::OnTicketButton);
        b.Rule("fillDuration", "must be above 0",
               [](const UnlockablePopup& p) { return p.fillDuration > 0.0f; });
    }

private:
    economy::ResourceManager* Purse() const;
    void OnStay(characters::Humanoid_Player* player);
    void OnExit(characters::Humanoid_Player* player);
    void ShowAd();
    void OnAdFinished(bool completed);
    void AdUnlock();
    void SetFill(float timer);

    platform::Ref<progression::Unlockable> unlockable_;
    std::vector<platform::Ref<frame::Condition>> conditions_;
    float fillTimer_ = 0.0f;
};

}  // namespace bistro::shop
