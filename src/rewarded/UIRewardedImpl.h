#pragma once
// One offer kind of the rewarded-offer column: what the offer does when taken and when its
// run ends, and which remote settings pace it. The UIRewardedManager on the same object runs
// the offer's cycle; kinds that are not always available say when they can be offered.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "services/remote/RewardedRemote.h"

namespace bistro::rewarded {

class UIRewardedImpl : public platform::Component {
public:
    services::RewardedRemote* remote = nullptr;

    platform::Event<> GotAvailable;
    platform::Event<> GotUnavailable;

    bool IsAvailable() const { return IsAlwaysAvailable() || available_; }
    // Raises GotAvailable or GotUnavailable on every write (also an unchanged one), unless
    // the kind is always available.
    void SetIsAvailable(bool available);

    // The class name: offers of one kind share their wait under it.
    virtual const char* TypeName() const = 0;
    virtual std::string AnalyticsName() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual float AvailableDuration() const = 0;  // seconds; 0 or less: until taken
    virtual float Duration() const = 0;           // seconds of a taken boost
    virtual float Interval() const = 0;           // seconds before showing, at start and after use
    virtual float UnusedInterval() const = 0;     // seconds before showing after a withdrawal
    virtual bool IsAlwaysAvailable() const = 0;
    virtual void StartReward() = 0;
    virtual void FinishReward() = 0;

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &UIRewardedImpl::remote);
        b.Rule("remote", "must name the rewarded remote settings",
               [](const UIRewardedImpl& i) { return i.remote != nullptr; });
    }

protected:
    const services::Rewarded_RemoteData& R() const;

private:
    bool available_ = false;
};

}  // namespace bistro::rewarded
