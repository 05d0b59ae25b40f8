/*
 * Covers the game with a loading screen until it is hidden or its time runs out. The static calls
 * forward to the instance registered in the application's state and do nothing without one.
 * isShowing_ guards both directions and has to change together with the sequence and the content.
 */
#include "ads/AdsLoadingScreenManager.h"

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::ads {

using platform::Application;
using platform::Ref;

namespace {
struct Statics {
    Ref<AdsLoadingScreenManager> instance;
};
}  // namespace

AdsLoadingScreenManager* AdsLoadingScreenManager::Instance() {
    return Application::Current().State<Statics>().instance.Get();
}

void AdsLoadingScreenManager::Show() {
    if (AdsLoadingScreenManager* m = Instance()) m->ShowNow();
}

void AdsLoadingScreenManager::Hide() {
    if (AdsLoadingScreenManager* m = Instance()) m->HideNow();
}

void AdsLoadingScreenManager::OnCreated() {
    SetContentActive(false);
    app().State<Statics>().instance = Ref<AdsLoadingScreenManager>(this);
}

void AdsLoadingScreenManager::OnDestroyed() {
    Ref<AdsLoadingScreenManager>& instance = app().State<Statics>().instance;
    // Clears the slot only if it still refers to this object, so a newer instance stays
    // registered.
    if (instance.Get() == this) instance.Reset();
}

// A full-screen ad pauses the game on phones; whatever brought the game back, the ad
// is over.
void AdsLoadingScreenManager::OnApplicationPause(bool /*paused*/) {
    HideNow();
}

void AdsLoadingScreenManager::SetContentActive(bool active) {
    if (platform::SceneObject* c = content.Get()) c->SetActive(active);
}

void AdsLoadingScreenManager::ShowNow() {
    // A second request while the screen is up does not restart the countdown.
    if (isShowing_) return;
    isShowing_ = true;
    sequence_ = StartSequence("TimeOut", TimeOut());
}

void AdsLoadingScreenManager::HideNow() {
    if (!isShowing_) return;
    // Without this the countdown would run on and raise the toast after the screen was hidden.
    StopSequence(sequence_);
    SetContentActive(false);
    isShowing_ = false;
}

platform::Sequence AdsLoadingScreenManager::TimeOut() {
    SetContentActive(true);
    float elapsed = 0.0f;
    while (elapsed < timeout) {
        co_await platform::NextFrame();
        elapsed += app().time().deltaTime;
    }
    SetContentActive(false);
    // Reset here because a natural end does not pass through HideNow; otherwise the next ShowNow
    // would return at once.
    isShowing_ = false;
    if (ToastManager* t = toastManager.Get()) t->ShowToast(nullptr);
}

}  // namespace bistro::ads
