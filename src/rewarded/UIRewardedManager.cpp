/*
 * Drives one rewarded offer through waiting, shown and running. Update moves it on: a wait timer
 * shared by offer kind lets the button appear, an optional available time withdraws it, and a run
 * timer ends the boost. Apply is where a boost starts, reached here from a ticket or an earned ad,
 * and it raises a shared event that makes the other managers hide their button and, for other
 * kinds, pushes their wait back. OnCreated must find the offer kind first, since without it the
 * timers and the button do nothing.
 */
#include "rewarded/UIRewardedManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ads/AdsManager.h"
#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "rewarded/TicketHelper.h"
#include "services/AnalyticsManager.h"

namespace bistro::rewarded {

using platform::Ref;

namespace {
// One offer kind's wait in seconds, with the frame of its last write; -1 stands for no write yet,
// so the first advance counts.
struct SharedTimer {
    float value = 0.0f;
    std::int64_t writtenInFrame = -1;
};
struct Statics {
    std::unordered_map<std::string, SharedTimer> intervalTimers;
    platform::Event<UIRewardedManager*> applied;
};
Statics& S() {
    return platform::Application::Current().State<Statics>();
}
void SetActive(const Ref<platform::SceneObject>& o, bool active) {
    if (platform::SceneObject* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

platform::Event<UIRewardedManager*>& UIRewardedManager::Applied() {
    return S().applied;
}

std::string UIRewardedManager::DurationText(float duration) {
    return fmt::format("{} mins",
                       economy::MathUtil::RoundToInt(static_cast<double>(duration) / 60.0));
}

// The floor and the rounding are separate steps, so 119.7 gives 1 minute and 59.7 seconds, which
// rounds to 60, and the carry turns it into 02:00. Negative input reads 00:00.
std::string UIRewardedManager::RunningText(float remaining) {
    const double r = std::max(0.0, static_cast<double>(remaining));
    int minutes = static_cast<int>(std::floor(r / 60.0));
    int seconds = economy::MathUtil::RoundToInt(r - minutes * 60.0);
    if (seconds >= 60) {
        ++minutes;
        seconds -= 60;
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void UIRewardedManager::OnCreated() {
    UIRewardedImpl* impl = GetComponent<UIRewardedImpl>();
    if (!impl) {
        platform::Log::Error("UIRewardedManager on {} has no offer kind beside it; it stays hidden",
                             sceneObject().name());
        return;
    }
    impl_ = Ref<UIRewardedImpl>(impl);
    implTypeName_ = impl->TypeName();
    layoutElement_ = Ref<platform::LayoutElement>(GetComponent<platform::LayoutElement>());
    Listen(impl->GotUnavailable, &UIRewardedManager::OnGotUnavailable);
    Listen(Applied(), &UIRewardedManager::OnOtherApplied);
    if (platform::Button* b = adButton.Get()) Listen(b->onClick, &UIRewardedManager::OnAdButton);
    for (frame::Condition* c : frame::Condition::GetConditions(*this)) conditions_.emplace_back(c);
}

void UIRewardedManager::OnFirstActivated() {
    SetAvailableShown(false);
    SetRunningShown(false);
    UpdateLayout();
}

bool UIRewardedManager::IsAvailableAndShown() const {
    const platform::SceneObject* g = availableGroup.Get();
    return g && g->activeSelf();
}

float UIRewardedManager::IntervalTimer() const {
    const auto& timers = S().intervalTimers;
    const auto it = timers.find(implTypeName_);
    return it == timers.end() ? 0.0f : it->second.value;
}

// wasUsed_ starts true, so the first wait is the kind's Interval; UnusedInterval applies only
// after the available time ran out, until the next Apply.
float UIRewardedManager::Interval() const {
    const UIRewardedImpl* impl = impl_.Get();
    if (!impl) return 0.0f;
    return impl->AvailableDuration() > 0.0f && !wasUsed_ ? impl->UnusedInterval()
                                                         : impl->Interval();
}

// With two managers of one kind and a dt of 0.02, the first call adds 0.02 and the second finds
// the frame already stamped, so the wait runs at normal speed.
void UIRewardedManager::AdvanceIntervalTimer(float dt) {
    SharedTimer& t = S().intervalTimers[implTypeName_];
    const std::int64_t frame = app().time().frameCount;
    if (t.writtenInFrame == frame) return;
    t.value += dt;
    t.writtenInFrame = frame;
}

void UIRewardedManager::SetIntervalTimer(float value) {
    SharedTimer& t = S().intervalTimers[implTypeName_];
    t.value = value;
    t.writtenInFrame = app().time().frameCount;
}

void UIRewardedManager::SetRunTimer(float value) {
    runTimer_ = value;
    const UIRewardedImpl* impl = impl_.Get();
    const float duration = impl ? impl->Duration() : 0.0f;
    const float remaining = duration - runTimer_;
    if (platform::Text* t = runningTimerText.Get()) t->SetText(RunningText(remaining));
    // A kind with a Duration of 0 would divide by zero here, so its fill is set to 0.
    if (platform::Image* f = fill.Get())
        f->SetFillAmount(duration > 0.0f ? remaining / duration : 0.0f);
}

void UIRewardedManager::SetAvailableShown(bool shown) {
    SetActive(availableGroup, shown);
    UpdateLayout();
    AvailableGroupStateChanged.Raise();
}

void UIRewardedManager::SetRunningShown(bool shown) {
    SetActive(runningGroup, shown);
    UpdateLayout();
}

void UIRewardedManager::UpdateLayout() {
    platform::LayoutElement* e = layoutElement_.Get();
    if (!e) return;
    const platform::SceneObject* r = runningGroup.Get();
    e->ignoreLayout = !IsAvailableAndShown() && !(r && r->activeSelf());
}

void UIRewardedManager::Update() {
    UIRewardedImpl* impl = impl_.Get();
    // A disabled kind stands still entirely: neither its countdown nor its wait is moved by this
    // manager.
    if (!impl || !impl->IsEnabled()) return;
    const float dt = app().time().deltaTime;
    if (isRunning_) {
        SetRunTimer(runTimer_ + dt);
        if (runTimer_ >= impl->Duration()) {
            isRunning_ = false;
            impl->FinishReward();
            SetRunningShown(false);
        }
        return;
    }
    const float interval = Interval();
    if (IntervalTimer() < interval) AdvanceIntervalTimer(dt);
    if (IntervalTimer() >= interval && impl->IsAvailable() && !IsAvailableAndShown() &&
        frame::Condition::ConditionsMet(conditions_)) {
        SetAvailableShown(true);
        if (platform::Text* t = durationText.Get()) t->SetText(DurationText(impl->Duration()));
    }
    if (IsAvailableAndShown() && impl->AvailableDuration() > 0.0f) {
        availableTimer_ += dt;
        if (availableTimer_ >= impl->AvailableDuration()) {
            SetAvailableShown(false);
            availableTimer_ = 0.0f;
            SetIntervalTimer(0.0f);
            // Makes Interval return UnusedInterval for the wait that starts now.
            wasUsed_ = false;
        }
    }
}

void UIRewardedManager::OnAdButton() {
    if (TryUseTicket()) return;
    UIRewardedImpl* impl = impl_.Get();
    if (!impl) return;
    services::AnalyticsManager::TrackRewardedAdEvent(impl->AnalyticsName(), false);
    ShowAd();
}

bool UIRewardedManager::TryUseTicket() {
    // impl_ is tested first so that no ticket is spent when there is no offer to apply.
    if (!impl_ || !TicketHelper::TryUseTicket()) return false;
    Apply();
    return true;
}

void UIRewardedManager::ShowAd() {
    const UIRewardedImpl* impl = impl_.Get();
    if (!impl) return;
    const Ref<UIRewardedManager> self(this);
    // The result can come after this manager is gone: the handle then yields null and nothing is
    // applied. The name is captured by value for the Claimed event.
    ads::AdsManager::ShowRewardedAd([self, name = impl->AnalyticsName()](bool earned) {
        UIRewardedManager* m = self.Get();
        if (!earned || !m) return;
        m->Apply();
        services::AnalyticsManager::TrackRewardedAdEvent(name, true);
    });
}

void UIRewardedManager::Apply() {
    UIRewardedImpl* impl = impl_.Get();
    if (!impl) return;
    // Set before StartReward, so that a GotUnavailable raised from inside it is ignored by
    // OnGotUnavailable.
    isRunning_ = true;
    wasUsed_ = true;
    impl->StartReward();
    SetRunTimer(0.0f);
    SetIntervalTimer(0.0f);
    availableTimer_ = 0.0f;
    SetAvailableShown(false);
    SetRunningShown(true);
    Applied().Raise(this);
}

void UIRewardedManager::OnOtherApplied(UIRewardedManager* taken) {
    if (taken == this) return;
    const bool shown = IsAvailableAndShown();
    if (shown) SetAvailableShown(false);
    // The taker has just restarted the wait this kind shares with it.
    if (taken && taken->implTypeName_ == implTypeName_) return;
    const float cooldown = remote ? remote->Data().uiAdGlobalCooldown : 0.0f;
    // Leaves at least the cooldown to wait: with an interval of 120 and a cooldown of 30, m is 90,
    // so a timer at 110 drops to 90 and one at 50 stays. An offer that was on show goes to 90
    // exactly.
    const float m = Interval() - cooldown;
    SetIntervalTimer(shown ? m : std::min(IntervalTimer(), m));
}

void UIRewardedManager::OnGotUnavailable() {
    if (!isRunning_ && IsAvailableAndShown()) SetAvailableShown(false);
}

}  // namespace bistro::rewarded
