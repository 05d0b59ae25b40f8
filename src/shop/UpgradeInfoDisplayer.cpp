/*
 * Shows one upgrade as a row and sells its next level for cash, a ticket or a watched
 * advertisement. Set hands over the upgrade, and Refresh derives the whole look from it and the
 * purse. OnClick chooses the payment, and all three ways meet in Apply, which raises the level and
 * starts the effect. The advertisement answers later through OnRewardedAd, so the upgrade's state
 * is checked again there.
 */
#include "shop/UpgradeInfoDisplayer.h"

#include "ads/AdsManager.h"
#include "platform/core/Application.h"
#include "rewarded/TicketHelper.h"
#include "services/AnalyticsManager.h"
#include "shop/UpgradePackDisplayer.h"

namespace bistro::shop {

namespace {

constexpr const char* kAdPlacement = "Upgrade";

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void UpgradeInfoDisplayer::OnCreated() {
    if (platform::Image* i = currencyIcon.Get(); i && currency) i->sprite = currency->Icon();
    if (platform::Button* b = button.Get()) Listen(b->onClick, &UpgradeInfoDisplayer::OnClick);
}

UpgradePackDisplayer* UpgradeInfoDisplayer::Owner() const {
    return owner_.Get();
}

void UpgradeInfoDisplayer::OnEnabled() {
    if (economy::ResourceManager* purse = Purse())
        Listen(purse->ResourcesUpdated(), &UpgradeInfoDisplayer::Refresh);
    // The purse may have changed while the row was hidden and not listening. Before the first Set
    // there is no upgrade, and this shows the locked look.
    Refresh();
}

void UpgradeInfoDisplayer::Set(frame::UpgradeInfo* upgrade, bool isUnlocked,
                               UpgradePackDisplayer* owner) {
    upgrade_ = upgrade;
    isUnlocked_ = isUnlocked;
    owner_ = platform::Ref<UpgradePackDisplayer>(owner);
    Refresh();
}

economy::ResourceManager* UpgradeInfoDisplayer::Purse() const {
    return scriptableResourceManager ? scriptableResourceManager->Manager() : nullptr;
}

bool UpgradeInfoDisplayer::IsAffordable() const {
    const economy::ResourceManager* purse = Purse();
    // A missing upgrade, purse or currency counts as not affordable, so a true result also lets
    // OnClick use Purse() unchecked.
    return upgrade_ && purse && currency && purse->HasResource(currency, upgrade_->UpgradePrice());
}

void UpgradeInfoDisplayer::Refresh() {
    platform::Text* title = titleText.Get();
    platform::Button* b = button.Get();
    if (!upgrade_ || !isUnlocked_) {
        if (b) b->sceneObject().SetActive(false);
        if (title) title->SetText("???");
        return;
    }
    if (title)
        title->SetText(upgrade_->Title() + " - Lvl." + std::to_string(upgrade_->Level() + 1));
    if (b) b->sceneObject().SetActive(true);
    platform::Image* look = b ? b->GetComponent<platform::Image>() : nullptr;
    if (!upgrade_->HasUpgrade()) {
        if (b) b->interactable = false;
        if (look) {
            look->sprite = buttonDisabledSprite;
            look->color = buttonDisabledColor;
        }
        SetActive(buttonMaxedGroup, true);
        SetActive(buttonCashGroup, false);
        SetActive(buttonAdGroup, false);
        return;
    }
    const bool affordable = IsAffordable();
    // Rows are reused for other upgrades, so a button switched off at the last level must be
    // switched on again.
    if (b) b->interactable = true;
    if (look) {
        look->sprite = affordable ? buttonCashSprite : buttonAdSprite;
        look->color = affordable ? buttonCashColor : buttonAdColor;
    }
    // The cash and advertisement groups exclude each other: with 30 held against a price of 50,
    // only the advertisement group shows.
    SetActive(buttonCashGroup, affordable);
    SetActive(buttonAdGroup, !affordable);
    SetActive(buttonMaxedGroup, false);
    if (platform::Text* p = priceText.Get()) p->SetText(std::to_string(upgrade_->UpgradePrice()));
}

void UpgradeInfoDisplayer::OnClick() {
    if (!upgrade_ || !isUnlocked_ || !upgrade_->HasUpgrade()) return;
    if (IsAffordable()) {
        // Paid before Apply, because UpgradePrice is the price of the next level and Apply raises
        // the level.
        Purse()->RemoveResource(currency, upgrade_->UpgradePrice());
        Apply();
        return;
    }
    // A ticket is tried only when cash is short, and using one skips the advertisement and its
    // analytics events.
    if (rewarded::TicketHelper::TryUseTicket()) {
        Apply();
        return;
    }
    // False marks the request; OnRewardedAd sends true after the level is applied. An
    // advertisement that is not completed leaves only the first event.
    services::AnalyticsManager::TrackRewardedAdEvent(kAdPlacement, false);
    platform::Ref<UpgradeInfoDisplayer> self(this);
    ads::AdsManager::ShowRewardedAd([self](bool completed) {
        // The row may have gone with its scene while the advertisement played.
        if (UpgradeInfoDisplayer* row = self.Get()) row->OnRewardedAd(completed);
    });
}

void UpgradeInfoDisplayer::OnRewardedAd(bool completed) {
    // The level may have been bought meanwhile; an advertisement never buys past the last.
    if (!completed || !upgrade_ || !upgrade_->HasUpgrade()) return;
    Apply();
    services::AnalyticsManager::TrackRewardedAdEvent(kAdPlacement, true);
}

void UpgradeInfoDisplayer::Apply() {
    // Callers have made sure that upgrade_ is set. The level rises before Refresh, so the row
    // already shows the new level and price.
    upgrade_->Upgrade();
    Refresh();
    if (upgradeAudio) upgradeAudio->Play2D();
    // Must come before Create, which calls its callback at once when there is no effect to play;
    // the other way round, the screen would be shown and then hidden.
    if (hideUpgradeScreenEvent) hideUpgradeScreenEvent->Invoke();
    UpgradePackDisplayer* owner = owner_.Get();
    progression::UpgradePack* pack = owner ? owner->UpgradePack() : nullptr;
    // Copied to a local so that the callback does not need this row, which may be gone when the
    // effect ends.
    frame::ScriptableEvent* show = showUpgradeScreenEvent;
    UpgradeEffect::Create(owner ? owner->effectTemplate.Get() : nullptr,
                          pack ? pack->Target.Get() : nullptr, upgrade_->Title(), [show] {
                              if (show) show->Invoke();
                          });
}

}  // namespace bistro::shop
