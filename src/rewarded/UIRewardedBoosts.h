/*
 * Each class answers the pacing questions of UIRewardedImpl from its own group of remote settings
 * and passes the start and end of a reward to the object that carries out the boost. Settings are
 * fetched through R() at each call and not copied, so a changed value counts from the next query
 * on. The classes differ mainly in how they get hold of that object.
 */
#pragma once
// The three offer kinds that switch a boost on for the offer's run time: the cook's speed,
// a stream of extra customers, and the frenzy. Each is always available.
#include <string>

#include "characters/player/PlayerSpeedBoost.h"
#include "customers/CustomerRushManager.h"
#include "frenzy/FrenzyManager.h"
#include "platform/core/Handle.h"
#include "rewarded/UIRewardedImpl.h"

namespace bistro::rewarded {

// Finds its boost in the scene by itself, so `remote` is the one reference that data has to
// supply.
class UIRewardedImpl_PlayerSpeedBoost final : public UIRewardedImpl {
public:
    static constexpr const char* kClassName = "UIRewardedImpl_PlayerSpeedBoost";

    // Has to differ between kinds: two kinds that returned the same name would share one wait.
    const char* TypeName() const override { return kClassName; }
    std::string AnalyticsName() const override { return "PlayerSpeedBoost"; }
    bool IsEnabled() const override { return R().playerSpeedBoostEnabled; }
    float AvailableDuration() const override { return R().playerSpeedBoostAvailableDuration; }
    float Duration() const override { return R().playerSpeedBoostDuration; }
    float Interval() const override { return R().playerSpeedBoostInterval; }
    // With an Interval of 60 and this at 30, the offer waits 60 seconds at start and after use,
    // but 30 after a withdrawal.
    float UnusedInterval() const override { return R().playerSpeedBoostUnusedInterval; }
    // With true, IsAvailable ignores the stored flag and SetIsAvailable returns before raising
    // either event.
    bool IsAlwaysAvailable() const override { return true; }
    void StartReward() override;
    void FinishReward() override;

    // The scene's boost, found when first activated.
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        // Describe is a static template and not virtual, so the base part has to be called by
        // name; without it `remote` and its rule would be missing for this kind.
        UIRewardedImpl::Describe(b);
    }

private:
    // Not described, so it does not come from data; it stays empty if the scene has no boost.
    platform::Ref<characters::PlayerSpeedBoost> boost_;
};

// Does no search of its own: rushManager has to be filled from outside. If it is empty, the first
// activation logs an error and the rewards do nothing.
class UIRewardedImpl_CustomerRush final : public UIRewardedImpl {
public:
    static constexpr const char* kClassName = "UIRewardedImpl_CustomerRush";

    // The scene's rush; an instance of the interface prefab gets it from its scene.
    platform::Ref<customers::CustomerRushManager> rushManager;

    const char* TypeName() const override { return kClassName; }
    std::string AnalyticsName() const override { return "CustomerRush"; }
    bool IsEnabled() const override { return R().customerRushEnabled; }
    float AvailableDuration() const override { return R().customerRushAvailableDuration; }
    float Duration() const override { return R().customerRushDuration; }
    float Interval() const override { return R().customerRushInterval; }
    float UnusedInterval() const override { return R().customerRushUnusedInterval; }
    bool IsAlwaysAvailable() const override { return true; }
    void StartReward() override;
    void FinishReward() override;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        UIRewardedImpl::Describe(b);
        // No rule goes with this field, unlike `remote`, so an empty reference is reported at run
        // time and not by a check here.
        b.Field("rushManager", &UIRewardedImpl_CustomerRush::rushManager);
    }
};

// FrenzyReservedShelver reads IsEnabled from the FrenzyManager beside it, so when that is the
// manager named here, this offer also decides when the extra worker comes and goes.
class UIRewardedImpl_Frenzy final : public UIRewardedImpl {
public:
    static constexpr const char* kClassName = "UIRewardedImpl_Frenzy";

    // The scene's frenzy; an instance of the interface prefab gets it from its scene.
    platform::Ref<frenzy::FrenzyManager> frenzyManager;

    const char* TypeName() const override { return kClassName; }
    std::string AnalyticsName() const override { return "Frenzy"; }
    bool IsEnabled() const override { return R().frenzyEnabled; }
    float AvailableDuration() const override { return R().frenzyAvailableDuration; }
    float Duration() const override { return R().frenzyDuration; }
    float Interval() const override { return R().frenzyInterval; }
    float UnusedInterval() const override { return R().frenzyUnusedInterval; }
    bool IsAlwaysAvailable() const override { return true; }
    void StartReward() override;
    void FinishReward() override;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        UIRewardedImpl::Describe(b);
        b.Field("frenzyManager", &UIRewardedImpl_Frenzy::frenzyManager);
    }
};

}  // namespace bistro::rewarded
