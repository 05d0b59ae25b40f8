#pragma once
// The serving-table refill offer: available while some active serving table, of a dish that
// customers can order now, is below `threshold` full; the one with the longest line is the
// target. Taking the offer fills the target with the remote refillCount dishes.
#include <string>
#include <vector>

#include "customers/CustomerOrderProvider.h"
#include "customers/DishTableRefiller.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewarded/UIRewardedImpl.h"

namespace bistro::rewarded {

class UIRewardedImpl_DishTableRefill final : public UIRewardedImpl {
public:
    static constexpr const char* kClassName = "UIRewardedImpl_DishTableRefill";
    static constexpr const char* kRefillIsFirstTimeKey = "RefillIsFirstTime";
    static constexpr float kFirstFocusSeconds = 3.0f;  // game seconds

    float threshold = 0.5f;  // fill ratio below which a table qualifies [Limit: 0..1]
    platform::Ref<platform::Text> countText;
    std::vector<platform::Ref<platform::Image>> icons;
    platform::Ref<customers::CustomerOrderProvider> customerOrderProvider;

    customers::DishTableRefiller* CurrentTarget() const { return target_.Get(); }
    // Chooses the target again from the current state of the tables.
    void ChooseTarget();

    const char* TypeName() const override { return kClassName; }
    std::string AnalyticsName() const override { return "Refill"; }
    bool IsEnabled() const override { return R().refillEnabled; }
    float AvailableDuration() const override { return R().refillAvailableDuration; }
    float Duration() const override { return 0.0f; }
    float Interval() const override { return R().refillInterval; }
    float UnusedInterval() const override { return R().refillUnusedInterval; }
    bool IsAlwaysAvailable() const override { return false; }
    void StartReward() override;
    void FinishReward() override {}

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        UIRewardedImpl::Describe(b);
        b.Field("threshold", &UIRewardedImpl_DishTableRefill::threshold);
        b.Field("countText", &UIRewardedImpl_DishTableRefill::countText);
        b.Field("icons", &UIRewardedImpl_DishTableRefill::icons);
        b.Field("customerOrderProvider", &UIRewardedImpl_DishTableRefill::customerOrderProvider);
        b.Rule("threshold", "must be within 0..1 (a fill ratio)",
               [](const UIRewardedImpl_DishTableRefill& i) {
                   return i.threshold >= 0.0f && i.threshold <= 1.0f;
               });
    }

private:
    bool Qualifies(const customers::DishTableRefiller& refiller,
                   const std::vector<items::DishInfo*>& dishes) const;
    void SetTarget(customers::DishTableRefiller* target);
    void OnFillRatioChanged(customers::DishTableRefiller* changed);

    std::vector<platform::Ref<customers::DishTableRefiller>> refillers_;
    platform::Ref<customers::DishTableRefiller> target_;
};

}  // namespace bistro::rewarded
