#include "characters/cameras/CameraFocusManager.h"

#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {
constexpr float kSmoothTimeReturnRate = 0.5f;  // seconds of SmoothTime per second
}  // namespace

void CameraFocusManager::OnCreated() {
    follow_ = GetComponent<CameraFollow>();
    if (!follow_) {
        Log::Error("CameraFocusManager on \"{}\": no CameraFollow beside it; visits only wait",
                   sceneObject().name());
    }
}

std::shared_ptr<CameraFocusManager::FocusTarget> CameraFocusManager::AddToQueue(Transform* target,
                                                                                float duration) {
    auto entry = std::make_shared<FocusTarget>();
    entry->target = target ? &target->sceneObject() : nullptr;
    entry->duration = duration;
    AddToQueue(entry);
    return entry;
}

void CameraFocusManager::AddToQueue(std::shared_ptr<FocusTarget> entry) {
    if (!entry) return;
    targets_.push_back(std::move(entry));
    StartRunner();
}

bool CameraFocusManager::HasTarget(const Transform* target) const {
    if (!target) return false;
    for (const auto& e : targets_) {
        if (e->target.Get() == &target->sceneObject()) return true;
    }
    return false;
}

void CameraFocusManager::OnEnabled() {
    StartRunner();
}

void CameraFocusManager::StartRunner() {
    if (isRunning_ || targets_.empty() || !isActiveAndEnabled()) return;
    runner_ = StartSequence("Run", Run());
}

void CameraFocusManager::Show(FocusTarget& entry) {
    CameraFollow* f = follow_.Get();
    if (!f) return;
    Transform* previous = f->Target();
    rememberedTarget_ = previous ? &previous->sceneObject() : nullptr;
    f->SetTarget(&entry.target->transform());
    if (hasProperties) {
        f->SetAltProperties(properties);
    } else {
        f->UnsetAltProperties();
    }
}

void CameraFocusManager::EndShown() {
    std::shared_ptr<FocusTarget> entry = std::move(shown_);
    shown_.reset();
    if (entry) entry->Finished.Raise();
    if (CameraFollow* f = follow_.Get()) {
        SceneObject* previous = rememberedTarget_.Get();
        f->SetTarget(previous ? &previous->transform() : nullptr);
        f->UnsetAltProperties();
    }
    rememberedTarget_.Reset();
}

Sequence CameraFocusManager::Run() {
    // Listeners may switch this manager off; OnDisabled has then put the camera back, and
    // this sequence, which runs on until its next wait, must touch nothing more.
    // A visit queued while the camera was on its way back starts the next run at once.
    while (!targets_.empty()) {
        isRunning_ = true;
        if (CameraFollow* f = follow_.Get()) {
            rememberedSmoothTime_ = f->SmoothTime;
            f->SmoothTime = smoothTime;
        }
        onFocusStart.Invoke();
        if (!isActiveAndEnabled()) co_return;

        while (!targets_.empty()) {
            std::shared_ptr<FocusTarget> entry = targets_.front();
            targets_.pop_front();
            if (!entry->target) {
                // Its target went away while it waited: nothing to show, but its waiter is told.
                entry->Finished.Raise();
                if (!isActiveAndEnabled()) co_return;
                continue;
            }
            shown_ = entry;
            Show(*entry);
            co_await WaitSeconds(entry->duration);
            EndShown();
            if (!isActiveAndEnabled()) co_return;
        }

        co_await WaitSeconds(smoothTime);
        for (;;) {
            CameraFollow* f = follow_.Get();
            if (!f) break;
            f->SmoothTime = Smoothing::MoveTowards(f->SmoothTime, rememberedSmoothTime_,
                                                   kSmoothTimeReturnRate * app().time().deltaTime);
            if (f->SmoothTime == rememberedSmoothTime_) break;
            co_await NextFrame();
        }
        // Still running while its listeners hear it: a visit they ask for is taken by the
        // loop rather than starting a second runner.
        onFocusFinish.Invoke();
        isRunning_ = false;
        if (!isActiveAndEnabled()) co_return;
    }
}

void CameraFocusManager::OnDisabled() {
    if (!isRunning_) return;
    isRunning_ = false;
    if (CameraFollow* f = follow_.Get()) f->SmoothTime = rememberedSmoothTime_;
    if (shown_) EndShown();
}

}  // namespace bistro::characters
