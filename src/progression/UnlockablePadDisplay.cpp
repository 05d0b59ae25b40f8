/*
 * Shows a pad's remaining price, its paid fraction and whether the next payment is affordable.
 * Three sources lead to Refresh: the pad's state event, the slot that names the purse, and the
 * purse's own resource changes. Refresh first lets WatchPurse move the purse subscription if
 * needed, then redraws whichever of the text, fill and ring exist.
 */
#include "progression/UnlockablePadDisplay.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/SceneObject.h"

namespace bistro::progression {

bool UnlockablePadDisplay::IsAffordable() const {
    const Unlockable* u = unlockable.Get();
    if (!u || u->isAdOnly || u->IsUnlocked()) return false;
    const int remaining = u->RemainingPrice();
    if (remaining <= 0) return false;
    const economy::ResourceManager* purse = u->PlayerResourceManager();
    if (!purse || !u->requiredResource) return false;
    // The next payment is enough, not the full price: with a step of 10 and 4 remaining, a purse
    // of 4 qualifies.
    return purse->GetResourceCount(u->requiredResource) >= std::min(u->PaymentStep(), remaining);
}

void UnlockablePadDisplay::Refresh() {
    WatchPurse();
    const Unlockable* u = unlockable.Get();
    if (!u) return;
    // An overpaid total would make the remainder negative, so the text stops at 0.
    const int remaining = std::max(0, u->RemainingPrice());
    if (platform::Text* t = priceText.Get())
        t->SetText(economy::MathUtil::GetAbbreviatedString(remaining));
    if (platform::Image* f = fill.Get()) {
        const float paid = static_cast<float>(std::clamp(u->PaidPrice(), 0, u->price));
        // Paying 50 of 200 fills a quarter. A price of 0 shows as full and avoids the division.
        f->SetFillAmount(u->price > 0 ? paid / static_cast<float>(u->price) : 1.0f);
    }
    if (platform::MeshRenderer* r = ring.Get())
        r->material.color = IsAffordable() ? affordableColor : unaffordableColor;
}

void UnlockablePadDisplay::OnCreated() {
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        padConnection_ = u->UpdateUnlockStateInvoked.Connect([this] { Refresh(); });
        if (economy::ScriptableResourceManager* slot = u->playerScriptableResourceManager) {
            slotConnection_ = slot->ValueChanged.Connect(
                [this](platform::Ref<economy::ResourceManager>) { Refresh(); });
        }
    }
    Refresh();
}

void UnlockablePadDisplay::OnDestroyed() {
    // The callbacks capture this object directly, so the connections must be dropped before it
    // goes away.
    padConnection_.Reset();
    slotConnection_.Reset();
    purseConnection_.Reset();
    watchedPurse_.Reset();
}

// The slot may be pointed at a purse after the pad started (the world's purse is set at run
// time), so the purse listened to is checked on every refresh.
void UnlockablePadDisplay::WatchPurse() {
    const Unlockable* u = unlockable.Get();
    economy::ResourceManager* purse = u ? u->PlayerResourceManager() : nullptr;
    const bool listening = purseConnection_.connected();
    // Compares the connection as well as the purse: if a watched purse was destroyed, both
    // pointers are null, and a connection still reporting connected is what leads to the cleanup
    // below. An unchanged purse returns here, so a refresh started by that purse's own event does
    // not replace the connection.
    if (purse == watchedPurse_.Get() && listening == (purse != nullptr)) return;
    purseConnection_.Reset();
    watchedPurse_.Reset();
    if (!purse) return;
    watchedPurse_ = purse;
    purseConnection_ = purse->ResourcesUpdated().Connect([this] { Refresh(); });
}

}  // namespace bistro::progression
