#pragma once
// A pad in the world that takes the player's cash in paced payments while the player stands
// on it, then swaps its locked look for the unlocked content with an appear animation.
// Progress (paid amount, unlocked, unlocked at least once) is kept in the preference store
// per id, so the class-wide helpers work by id without a live pad.
#include <limits>
#include <string>

#include "characters/player/PlayerTrigger.h"
#include "economy/FlyingObject.h"
#include "economy/ResourceInfo.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/store/IDProvider.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "presentation/VibrationProperties.h"

namespace bistro::progression {

class Unlockable : public platform::Component {
public:
    static constexpr const char* kClassName = "Unlockable";

    platform::Ref<platform::SceneObject> content;  // the pad; active only while available
    bool isAdOnly = false;                         // unlocked by an advertisement, never by cash
    economy::ResourceInfo* requiredResource = nullptr;
    platform::Ref<economy::FlyingObject> flyingObjectTemplate;
    int price = 0;                       // coins [Limit: >= 0]
    float priceRatioPerPayment = 0.05f;  // fraction of the price per payment [Limit: 0..1]
    // Pause before a payment, by the number of payments already made in the series.
    platform::AnimationCurve timeBetweenPayments;  // seconds by payments made [Limit: >= 0]
    platform::Ref<platform::SceneObject> lockedGroup;
    platform::Ref<characters::PlayerTrigger> unlockTrigger;
    platform::Ref<platform::Animator> unlockedGroup;
    platform::Ref<frame::IDProvider> idProvider;
    economy::ScriptableResourceManager* playerScriptableResourceManager = nullptr;
    presentation::VibrationProperties* vibrationProperties = nullptr;

    platform::Event<> UpdateUnlockStateInvoked;
    platform::Event<Unlockable*> PreUnlocked;
    platform::Event<Unlockable*> Unlocked;

    // Class-wide: whether a payment may take less than the remaining price.
    static bool PartialPaymentAllowed();
    static void SetPartialPaymentAllowed(bool allowed);
    // Raised with the id whenever any pad becomes unlocked.
    static platform::Event<const std::string&>& StaticUnlocked();

    static std::string GetPaidPriceKey(const std::string& id) { return "unlockable_" + id; }
    static std::string GetUnlockedKey(const std::string& id) { return "unlockableUnlocked_" + id; }
    static std::string GetUnlockedOnceKey(const std::string& id) {
        return "unlockableUnlockedOnce_" + id;
    }
    static bool GetIsUnlocked(const std::string& id);
    static void SetIsUnlocked(const std::string& id, bool isUnlocked);
    static bool GetUnlockedOnce(const std::string& id);
    static void SetUnlockedOnce(const std::string& id);
    // Back to locked with nothing paid; the "unlocked once" flag survives.
    static void ResetProgress(const std::string& id);

    std::string ID() const;
    bool IsUnlocked() const { return GetIsUnlocked(ID()); }
    // What the save says was paid. A negative amount (a damaged save) counts as nothing
    // paid, with one warning: taken as it is, it would keep the pad locked for good.
    int PaidPrice() const;
    void SetPaidPrice(int paid);
    int RemainingPrice() const { return price - PaidPrice(); }
    bool HasFullyPaid() const { return !isAdOnly && PaidPrice() >= price; }
    economy::ResourceManager* PlayerResourceManager() const;

    bool IsAvailable() const { return isAvailable_; }
    void SetIsAvailable(bool available);
    bool RecentlyPaid() const { return recentlyPaid_; }
    int PaidCount() const { return paidCount_; }

    // The amount one payment takes at most (before the remaining price and the purse).
    int PaymentStep() const;

    void OnCreated() override;
    void OnFirstActivated() override;

    virtual void UpdateUnlockState(bool animate);
    virtual void InvokeUnlocked() { Unlocked.Raise(this); }
    void InvokePreUnlocked() { PreUnlocked.Raise(this); }
    void ForceUnlock();
    // The payment area's stay notification, at every physics step.
    void OnUnlockTrigger(characters::Humanoid_Player* player);

    template <class B>
    static void Describe(B& b) {
        b.Field("content", &Unlockable::content);
        b.Field("isAdOnly", &Unlockable::isAdOnly);
        b.Field("requiredResource", &Unlockable::requiredResource);
        b.Field("flyingObjectTemplate", &Unlockable::flyingObjectTemplate);
        b.Field("price", &Unlockable::price);
        b.Field("priceRatioPerPayment", &Unlockable::priceRatioPerPayment);
        b.Field("timeBetweenPayments", &Unlockable::timeBetweenPayments);
        b.Field("lockedGroup", &Unlockable::lockedGroup);
        b.Field("unlockTrigger", &Unlockable::unlockTrigger);
        b.Field("unlockedGroup", &Unlockable::unlockedGroup);
        b.Field("idProvider", &Unlockable::idProvider);
        b.Field("playerScriptableResourceManager", &Unlockable::playerScriptableResourceManager);
        b.Field("vibrationProperties", &Unlockable::vibrationProperties);
        b.Method("InvokeUnlocked", &Unlockable::InvokeUnlocked);
        b.Method("ForceUnlock", &Unlockable::ForceUnlock);
        b.Rule("price", "must not be negative", [](const Unlockable& u) { return u.price >= 0; });
        b.Rule("idProvider", "must name an id provider",
               [](const Unlockable& u) { return static_cast<bool>(u.idProvider); });
    }

private:
    void LaunchCoin(characters::Humanoid_Player* player);

    bool isAvailable_ = true;
    mutable bool warnedNegativePaid_ = false;
    bool recentlyPaid_ = false;
    int paidCount_ = 0;
    // Lowest float, so the first payment is never held back by it.
    double lastPaidTime_ = std::numeric_limits<float>::lowest();
};

}  // namespace bistro::progression
