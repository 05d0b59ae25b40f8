/*
 * Runs the popup of a pad that can be unlocked by an advertisement or a ticket. Changes in the
 * pad, purse, tickets and conditions lead to RefreshButtons, which follows IsOfferShown. The ad
 * button, or standing on an ad-only pad until the fill completes, leads to ShowAd; a completed ad
 * and a spent ticket both end in AdUnlock. The remaining count and the AdWatched event are shared
 * by the application's popups, so an unlock through one refreshes the others.
 */
#include "shop/UnlockablePopup.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "rewarded/TicketHelper.h"
#include "services/AnalyticsManager.h"
#include "shop/TimeAwayClock.h"

namespace bistro::shop {

namespace {

struct Statics {
    int remainingAdCount = 0;
    // Set by the first popup created, whether or not it was granted any offers, so later popups
    // never refill the count.
    bool initialised = false;
    platform::Event<> adWatched;
};

Statics& S() {
    return platform::Application::Current().State<Statics>();
}

void SetActive(platform::Component* c, bool active) {
    if (c) c->sceneObject().SetActive(active);
}

}  // namespace

int UnlockablePopup::RemainingAdCount() {
    return S().remainingAdCount;
}

void UnlockablePopup::SetRemainingAdCount(int count) {
    // An ad can finish after another popup has used the last offer; the floor keeps the count at 0
    // instead of -1.
    S().remainingAdCount = std::max(0, count);
}

platform::Event<>& UnlockablePopup::AdWatched() {
    return S().adWatched;
}

void UnlockablePopup::OnCreated() {
    Statics& s = S();
    if (!s.initialised) {
        s.initialised = true;
        // Without remote data, or after too short an absence, the count is left as it is; at 0,
        // ordinary pads show no offer.
        if (remote && TimeAwayClock::GetOfflineDuration(platform::Application::Current()) >
                          kOfflineSecondsForOffers)
            SetRemainingAdCount(remote->UnlockableCountPerSession());
    }
    // With no pad among its parents the popup stays idle, since IsOfferShown is false for a null
    // pad.
    progression::Unlockable* u = sceneObject().GetComponentInParent<progression::Unlockable>(true);
    unlockable_ = platform::Ref<progression::Unlockable>(u);
    if (u) {
        Listen(u->UpdateUnlockStateInvoked, &UnlockablePopup::RefreshButtons);
        if (platform::Image* icon = requiredResourceIcon.Get(); icon && u->requiredResource)
            icon->sprite = u->requiredResource->Icon();
        SetActive(requiredResourceIcon.Get(), !u->isAdOnly);
        SetActive(requiredCountText.Get(), !u->isAdOnly);
        // Only ad-only pads connect the trigger, so standing on an ordinary pad does not start an
        // ad from here.
        if (u->isAdOnly) {
            if (characters::PlayerTrigger* trigger = u->unlockTrigger.Get()) {
                Listen(trigger->onStay, &UnlockablePopup::OnStay);
                Listen(trigger->onExit, &UnlockablePopup::OnExit);
            }
        }
        // The ticket button waits for the player's first ticket spent anywhere.
        if (rewarded::TicketHelper::UsedTicketCount() == 0)
            Listen(rewarded::TicketHelper::TicketUsed(), &UnlockablePopup::RefreshButtons);
        Listen(rewarded::TicketHelper::AvailabilityChanged(), &UnlockablePopup::RefreshButtons);
    }
    SetFill(0.0f);
    if (platform::Button* b = adButton.Get()) Listen(b->onClick, &UnlockablePopup::OnAdButton);
    if (platform::Button* b = ticketButton.Get())
        Listen(b->onClick, &UnlockablePopup::OnTicketButton);
    Listen(AdWatched(), &UnlockablePopup::RefreshButtons);
    for (frame::Condition* c : frame::Condition::GetConditions(*this)) {
        conditions_.emplace_back(c);
        Listen(c->StateChanged, &UnlockablePopup::RefreshButtons);
    }
}

void UnlockablePopup::OnEnabled() {
    // The purse is heard only while the popup shows; the next enable looks at it afresh.
    if (economy::ResourceManager* purse = Purse())
        Listen(purse->ResourcesUpdated(), &UnlockablePopup::RefreshButtons);
    RefreshButtons();
}

void UnlockablePopup::OnFirstActivated() {
    RefreshButtons();
}

economy::ResourceManager* UnlockablePopup::Purse() const {
    return scriptableResourceManager ? scriptableResourceManager->Manager() : nullptr;
}

bool UnlockablePopup::IsOfferShown() const {
    const progression::Unlockable* u = unlockable_.Get();
    if (!u || u->IsUnlocked()) return false;
    // Decided before the count, conditions and purse are looked at, so none of them can hide an
    // ad-only pad's offer.
    if (u->isAdOnly) return true;
    if (RemainingAdCount() <= 0 || !frame::Condition::ConditionsMet(conditions_)) return false;
    // The offer is for a player who cannot pay: a purse that covers the remaining price hides it,
    // while a missing purse or resource does not.
    const economy::ResourceManager* purse = Purse();
    return !(purse && u->requiredResource &&
             purse->HasResource(u->requiredResource, u->RemainingPrice()));
}

void UnlockablePopup::RefreshButtons() {
    if (const progression::Unlockable* u = unlockable_.Get()) {
        if (platform::Text* t = requiredCountText.Get())
            t->SetText(economy::MathUtil::GetAbbreviatedString(u->RemainingPrice()));
    }
    const bool offer = IsOfferShown();
    SetActive(adButton.Get(), offer);
    // Only to a player who has spent a ticket before, and only while one is held: a button
    // that could spend nothing would do nothing when pressed.
    SetActive(ticketButton.Get(), offer && rewarded::TicketHelper::UsedTicketCount() > 0 &&
                                      rewarded::TicketHelper::GetCurrentTicketCount() > 0);
}

void UnlockablePopup::OnAdButton() {
    if (!IsOfferShown()) return;
    ShowAd();
}

void UnlockablePopup::OnTicketButton() {
    // The offer is tested first because TryUseTicket spends a ticket; a press that comes too late
    // then costs nothing.
    if (IsOfferShown() && rewarded::TicketHelper::TryUseTicket()) AdUnlock();
}

void UnlockablePopup::ShowAd() {
    services::AnalyticsManager::TrackRewardedAdEvent(kAdPlacement, false);
    // The ad may end after the popup is gone, so the callback holds a Ref and checks it instead of
    // capturing this.
    platform::Ref<UnlockablePopup> self(this);
    ads::AdsManager::ShowRewardedAd([self](bool completed) {
        if (UnlockablePopup* popup = self.Get()) popup->OnAdFinished(completed);
    });
}

void UnlockablePopup::OnAdFinished(bool completed) {
    if (!completed) return;
    AdUnlock();
    services::AnalyticsManager::TrackRewardedAdEvent(kAdPlacement, true);
}

void UnlockablePopup::AdUnlock() {
    progression::Unlockable* u = unlockable_.Get();
    // The pad may have been unlocked while the ad played; the count is then left alone.
    if (!u || u->IsUnlocked()) return;
    // Only ordinary pads draw on the allowance; advertisement-only pads are never limited.
    if (!u->isAdOnly) SetRemainingAdCount(RemainingAdCount() - 1);
    u->ForceUnlock();
    // Raised last, so that listening popups refresh against the lowered count.
    AdWatched().Raise();
}

void UnlockablePopup::OnStay(characters::Humanoid_Player*) {
    const progression::Unlockable* u = unlockable_.Get();
    // A full timer blocks further calls, so one stay starts one ad; OnExit has to empty it before
    // another can start.
    if (!u || u->IsUnlocked() || fillTimer_ >= fillDuration) return;
    SetFill(fillTimer_ + platform::Application::Current().time().fixedDeltaTime);
    if (fillTimer_ >= fillDuration) ShowAd();
}

void UnlockablePopup::OnExit(characters::Humanoid_Player*) {
    SetFill(0.0f);
}

void UnlockablePopup::SetFill(float timer) {
    fillTimer_ = std::min(timer, fillDuration);
    // With a fillDuration of 2 and steps of 0.5 the image reads 0.25, 0.5, 0.75, 1. The test keeps
    // a zero duration out of the division.
    if (platform::Image* f = fillImage.Get())
        f->SetFillAmount(fillDuration > 0.0f ? fillTimer_ / fillDuration : 1.0f);
}

}  // namespace bistro::shop
