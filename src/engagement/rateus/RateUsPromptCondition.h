/*
 * IsEnabled is the one question callers ask: it makes sure the remote asset is there, then hands
 * it to the virtual Switch, which each class made by the macro answers with a single member call.
 * No answer is kept here, so a later call asks the settings again. The macro's classes add no
 * fields, and their Describe only forwards to the base.
 */
#pragma once
// Whether one rate-us milestone may ask: each condition reads one switch of the remote
// rate-us settings, so the milestones can be turned on and off without a new build.
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "services/remote/RateUsRemote.h"

namespace bistro::engagement {

class RateUsPromptCondition : public platform::Asset {
public:
    services::RateUsRemote* remote = nullptr;

    // False without a remote asset.
    bool IsEnabled() const { return remote && Switch(*remote); }

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &RateUsPromptCondition::remote);
        // An empty reference does not fail at run time: IsEnabled just gives false and the
        // milestone stays silent, so this rule is what makes the mistake visible.
        b.Rule("remote", "must name the remote rate-us settings",
               [](const RateUsPromptCondition& c) { return c.remote != nullptr; });
    }

protected:
    // Reached through IsEnabled after its null check, so an override can use r directly.
    virtual bool Switch(const services::RateUsRemote& r) const = 0;
};

// Each milestone's switch, named after the milestone.
#define BISTRO_RATE_US_CONDITION(Name, Member)                                             \
    class Name final : public RateUsPromptCondition {                                      \
    public:                                                                                \
        static constexpr const char* kClassName = #Name;                                   \
        template <class B>                                                                 \
        static void Describe(B& b) {                                                       \
            RateUsPromptCondition::Describe(b);                                            \
        }                                                                                  \
                                                                                           \
    protected:                                                                             \
        bool Switch(const services::RateUsRemote& r) const override { return r.Member(); } \
    };

// The first argument becomes both the class and its kClassName string, so renaming it changes
// both. The second is the member called: this line's Switch returns r.W1_afterServingDish2().
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W1ServeDish2, W1_afterServingDish2)
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W1UnlockCashier, W1_afterCashier)
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W1UnlockCookingTable4, W1_afterCookingTable4)
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W1UnlockDiningTable5, W1_afterDiningTable5)
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W2CookDish1, W2_afterCookingDish1)
BISTRO_RATE_US_CONDITION(RateUsPromptCondition_W2CookDish2, W2_afterCookingDish2)

#undef BISTRO_RATE_US_CONDITION

}  // namespace bistro::engagement
