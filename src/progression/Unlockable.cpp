/*
 * Runs a pad's payments and its switch from locked to unlocked, with the preference store as the
 * only record of progress. Each stay notification may move one payment from the purse to the saved
 * amount; UpdateUnlockState then compares that amount with the price, writes the unlocked flag and
 * swaps the two groups. The id-based helpers change the store and raise the class-wide event, but
 * do not refresh a live pad, so UpdateUnlockState must follow them.
 */
#include "progression/Unlockable.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "economy/PickupGraphics.h"
#include "frame/store/PlayerPrefsX.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::progression {

namespace {

// Class-wide state is held by the current Application rather than in C++ statics, so an
// Application must be current before it is used.
struct Statics {
    bool partialPaymentAllowed = true;
    platform::Event<const std::string&> staticUnlocked;
};

Statics& S() {
    return platform::Application::Current().State<Statics>();
}

platform::PrefsStore& Prefs() {
    return platform::Application::Current().prefs();
}

}  // namespace

bool Unlockable::PartialPaymentAllowed() {
    return S().partialPaymentAllowed;
}
void Unlockable::SetPartialPaymentAllowed(bool allowed) {
    S().partialPaymentAllowed = allowed;
}
platform::Event<const std::string&>& Unlockable::StaticUnlocked() {
    return S().staticUnlocked;
}

bool Unlockable::GetIsUnlocked(const std::string& id) {
    return frame::PlayerPrefsX::GetBool(GetUnlockedKey(id));
}

// The old value is not compared, so a repeated true raises the event again; UpdateUnlockState and
// ForceUnlock test the flag first.
void Unlockable::SetIsUnlocked(const std::string& id, bool isUnlocked) {
    frame::PlayerPrefsX::SetBool(GetUnlockedKey(id), isUnlocked);
    if (!isUnlocked) return;
    SetUnlockedOnce(id);
    Prefs().DeleteKey(GetPaidPriceKey(id));  // nothing left to pay once unlocked
    // Raised last, so a listener such as Condition_Unlockable already reads both flags as set.
    StaticUnlocked().Raise(id);
}

bool Unlockable::GetUnlockedOnce(const std::string& id) {
    return frame::PlayerPrefsX::GetBool(GetUnlockedOnceKey(id));
}

void Unlockable::SetUnlockedOnce(const std::string& id) {
    frame::PlayerPrefsX::SetBool(GetUnlockedOnceKey(id), true);
}

void Unlockable::ResetProgress(const std::string& id) {
    // Must come before the delete below, which removes the only other sign that the pad was
    // unlocked.
    if (GetIsUnlocked(id)) SetUnlockedOnce(id);
    Prefs().DeleteKey(GetUnlockedKey(id));
    Prefs().DeleteKey(GetPaidPriceKey(id));
}

std::string Unlockable::ID() const {
    return idProvider ? idProvider->ID() : std::string();
}

int Unlockable::PaidPrice() const {
    const std::string key = GetPaidPriceKey(ID());
    const int paid = Prefs().GetInt(key, 0);
    if (paid >= 0) return paid;
    if (!warnedNegativePaid_) {
        warnedNegativePaid_ = true;
        platform::Log::Warning(
            "saved payment under \"{}\" is negative ({}); counted as nothing paid", key, paid);
    }
    return 0;
}

void Unlockable::SetPaidPrice(int paid) {
    Prefs().SetInt(GetPaidPriceKey(ID()), paid);
}

economy::ResourceManager* Unlockable::PlayerResourceManager() const {
    return playerScriptableResourceManager ? playerScriptableResourceManager->Manager() : nullptr;
}

void Unlockable::SetIsAvailable(bool available) {
    isAvailable_ = available;
    if (content) content->SetActive(available);
}

int Unlockable::PaymentStep() const {
    // The product is taken in single precision, as the designers' ratios were tuned with it.
    const float product = priceRatioPerPayment * static_cast<float>(price);
    // Price 200 at ratio 0.05 gives 10. Price 5 gives 0.25, which rounds to 0 and is lifted to 1,
    // so a cheap pad can still be paid off.
    return std::max(1, economy::MathUtil::RoundToInt(product));
}

void Unlockable::OnCreated() {
    if (unlockTrigger) {
        platform::Ref<Unlockable> self(this);
        // The connection ends with this pad; the handle covers a call already under way when a
        // listener before it destroys the pad.
        Listen(unlockTrigger->onStay, [self](characters::Humanoid_Player* player) {
            if (Unlockable* u = self.Get()) u->OnUnlockTrigger(player);
        });
    }
    UpdateUnlockState(false);
}

// Repeated because the store may have changed by id between creation and first activation.
void Unlockable::OnFirstActivated() {
    UpdateUnlockState(false);
}

void Unlockable::UpdateUnlockState(bool animate) {
    const std::string id = ID();
    // A price of 0 unlocks at the first refresh unless the pad is ad-only. The flag test keeps
    // later refreshes from raising StaticUnlocked again.
    if (!isAdOnly && PaidPrice() >= price && !GetIsUnlocked(id)) SetIsUnlocked(id, true);
    const bool unlocked = GetIsUnlocked(id);
    if (unlockedGroup) {
        unlockedGroup->sceneObject().SetActive(unlocked);
        // The group is active by now, before its trigger is set. Unlocked is not raised here but
        // by InvokeUnlocked, which Describe exposes by name.
        if (animate && unlocked) {
            InvokePreUnlocked();
            unlockedGroup->SetTrigger("Animate");
        }
    }
    if (lockedGroup) lockedGroup->SetActive(!unlocked);
    UpdateUnlockStateInvoked.Raise();
}

void Unlockable::ForceUnlock() {
    if (IsUnlocked()) return;
    SetIsUnlocked(ID(), true);
    UpdateUnlockState(true);
}

void Unlockable::OnUnlockTrigger(characters::Humanoid_Player* player) {
    // An advertisement pad must never take cash, whatever its price says.
    if (isAdOnly || IsUnlocked()) return;
    const double now = platform::Application::Current().time().time;
    // Looked up by payments already made: after the first one, the curve is read at 1.
    const double pause = timeBetweenPayments.Evaluate(static_cast<float>(paidCount_));
    if (now - lastPaidTime_ < pause) return;

    economy::ResourceManager* manager = PlayerResourceManager();
    const int remaining = RemainingPrice();
    int amount = 0;
    if (manager && requiredResource) {
        const auto& packs = manager->resources;
        auto pack = std::find_if(packs.begin(), packs.end(), [&](const economy::ResourcePack& p) {
            return p.resourceInfo == requiredResource;
        });
        // With partial payment off, the purse must cover the whole remainder, yet the money still
        // leaves it in steps.
        if (pack != packs.end() && (PartialPaymentAllowed() || pack->count >= remaining)) {
            // With 5 remaining, a step of 10 and 8 in the purse, 5 is taken. The three are
            // compared in 64 bits before narrowing to int.
            amount = economy::MathUtil::ClampToInt(
                std::min<std::int64_t>({remaining, PaymentStep(), pack->count}));
        }
    }
    // Nothing could be taken, so the series ends and the next payment reads the pause curve from 0
    // again.
    if (amount < 1) {
        if (recentlyPaid_) {
            recentlyPaid_ = false;
            paidCount_ = 0;
        }
        return;
    }
    manager->RemoveResource(requiredResource, amount);
    SetPaidPrice(PaidPrice() + amount);
    recentlyPaid_ = true;
    ++paidCount_;
    lastPaidTime_ = now;
    // Needs the new amount already saved, or the last payment would not unlock the pad.
    UpdateUnlockState(true);
    if (vibrationProperties) vibrationProperties->Vibrate();
    LaunchCoin(player);
}

// Only for show: the payment is already booked, so leaving early at a missing template, player or
// graphic loses no money.
void Unlockable::LaunchCoin(characters::Humanoid_Player* player) {
    if (!flyingObjectTemplate || !player) return;
    const glm::vec3 start = player->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 end =
        lockedGroup ? lockedGroup->transform().position() : transform().position();
    economy::FlyingObject* coin =
        economy::FlyingObject::Create(flyingObjectTemplate.Get(), start, end, {});
    if (!coin || !requiredResource) return;
    economy::PickupGraphics* graphics = requiredResource->Graphics();
    if (!graphics) return;
    if (economy::PickupGraphics* g = graphics->Create(true, &coin->transform(), glm::vec3(0.0f),
                                                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        // The graphic is a child of the coin, so it travels with it, at twice its normal local
        // scale.
        g->transform().SetLocalScale(glm::vec3(2.0f));
    }
}

}  // namespace bistro::progression
