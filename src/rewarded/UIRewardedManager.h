#pragma once
// Runs one offer of the rewarded-offer column: it waits for its interval, shows the offer
// button (for its available time, when that is above 0), and when the offer is taken (by a
// ticket, or a rewarded ad watched to the end) runs the boost with a countdown. Taking any
// offer pushes every other offer back by the remote global cooldown.
//
// The wait (IntervalTimer) is shared by every manager of the same offer kind, for the whole
// run: one kind placed on several layouts waits once. Per frame only the first advance of
// a shared timer counts; a reset (taking an offer, a withdrawal, a push-back) always counts,
// so a reset is never undone by another manager's advance in the same frame.
#include <string>
#include <vector>

#include "frame/scheduling/Condition.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "rewarded/UIRewardedImpl.h"
#include "services/remote/RewardedRemote.h"

namespace bistro::rewarded {

class UIRewardedManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "UIRewardedManager";

    services::RewardedRemote* remote = nullptr;
    platform::Ref<platform::Button> adButton;
    platform::Ref<platform::SceneObject> availableGroup;  // the offer button's object
    platform::Ref<platform::Text> durationText;
    platform::Ref<platform::SceneObject> runningGroup;  // the running countdown's object
    platform::Ref<platform::Text> runningTimerText;
    platform::Ref<platform::Image> fill;

    // The manager whose offer was just taken.
    static platform::Event<UIRewardedManager*>& Applied();
    platform::Event<> AvailableGroupStateChanged;

    // "{0} mins": the whole minutes of `duration` seconds, halves to even.
    static std::string DurationText(float duration);
    // "mm:ss" of `remaining` seconds: whole minutes, the rest rounded (halves to even) and a
    // rounded 60 carried into the minutes, so it never reads "60" seconds.
    static std::string RunningText(float remaining);

    // The offer button: a ticket if there is one, else a rewarded ad.
    void OnAdButton();
    // Spends a ticket and applies the offer; false without a ticket.
    bool TryUseTicket();
    // Requests a rewarded ad; the offer is applied when it is watched to the end.
    void ShowAd();
    // Takes the offer: the boost runs for the kind's Duration.
    void Apply();

    UIRewardedImpl* Impl() const { return impl_.Get(); }
    const std::string& ImplTypeName() const { return implTypeName_; }
    bool IsRunning() const { return isRunning_; }
    bool IsAvailableAndShown() const;
    float RunTimer() const { return runTimer_; }
    float AvailableTimer() const { return availableTimer_; }
    float IntervalTimer() const;
    // The kind's UnusedInterval after a withdrawal (when it has an available time), else its
    // Interval.
    float Interval() const;

    void OnCreated() override;
    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &UIRewardedManager::remote);
        b.Field("adButton", &UIRewardedManager::adButton);
        b.Field("availableGroup", &UIRewardedManager::availableGroup);
        b.Field("durationText", &UIRewardedManager::durationText);
        b.Field("runningGroup", &UIRewardedManager::runningGroup);
        b.Field("runningTimerText", &UIRewardedManager::runningTimerText);
        b.Field("fill", &UIRewardedManager::fill);
        b.Method("OnAdButton", &UIRewardedManager::OnAdButton);
        b.Method("TryUseTicket", &UIRewardedManager::TryUseTicket);
        b.Method("ShowAd", &UIRewardedManager::ShowAd);
        b.Method("Apply", &UIRewardedManager::Apply);
        b.Rule("remote", "must name the rewarded remote settings",
               [](const UIRewardedManager& m) { return m.remote != nullptr; });
        b.Rule("availableGroup", "must name the offer button's object",
               [](const UIRewardedManager& m) { return static_cast<bool>(m.availableGroup); });
        b.Rule("runningGroup", "must name the running countdown's object",
               [](const UIRewardedManager& m) { return static_cast<bool>(m.runningGroup); });
    }

private:
    // The per-frame advance of the shared wait: ignored when the kind's timer was already
    // written this frame.
    void AdvanceIntervalTimer(float dt);
    // A reset of the shared wait: always applied.
    void SetIntervalTimer(float value);
    void SetRunTimer(float value);
    void SetAvailableShown(bool shown);
    void SetRunningShown(bool shown);
    void UpdateLayout();
    void OnOtherApplied(UIRewardedManager* taken);
    void OnGotUnavailable();

    platform::Ref<UIRewardedImpl> impl_;
    std::string implTypeName_;
    platform::Ref<platform::LayoutElement> layoutElement_;
    std::vector<platform::Ref<frame::Condition>> conditions_;
    bool isRunning_ = false;
    float runTimer_ = 0.0f;
    float availableTimer_ = 0.0f;
    bool wasUsed_ = true;
};

}  // namespace bistro::rewarded
