/*
 * Runs a scene load behind a progress screen. Load hands over to LoadAsync on the instance, which
 * starts a sequence that raises the loading flag, fills the bar by time and then by real progress,
 * and lets the new scene activate only afterwards. The flag, its two events and the pending
 * operation sit in per-application state, so static callers reach them without an instance.
 */
#include "frame/loading/LoadingManager.h"

#include <algorithm>

#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<LoadingManager> instance;
    bool isLoading = false;
    Event<> loadingStarted;
    Event<> loadingFinished;
    std::shared_ptr<AsyncSceneLoad> operation;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

LoadingManager* LoadingManager::Instance() {
    return S().instance.Get();
}

void LoadingManager::Load(const std::string& sceneName) {
    if (LoadingManager* m = Instance()) {
        m->LoadAsync(sceneName);
    } else {
        Application::Current().LoadScene(sceneName);
    }
}

void LoadingManager::LoadAsync(const std::string& sceneName) {
    // A restarted load abandons the previous one silently: IsLoading is already true.
    StopSequence(loadSequence_);
    // The stopped sequence can no longer allow its operation to activate, so the operation is
    // cancelled along with it.
    if (S().operation) {
        app().CancelSceneLoad(S().operation);
        S().operation.reset();
    }
    loadSequence_ = StartSequence("LoadSequence", LoadSequence(sceneName));
}

bool LoadingManager::IsLoading() {
    return S().isLoading;
}

void LoadingManager::SetIsLoading(bool value) {
    Statics& s = S();
    // Only a real change raises an event, so a restarted load does not announce its start twice.
    if (s.isLoading == value) return;
    s.isLoading = value;
    if (value) {
        s.loadingStarted.Raise();
    } else {
        s.loadingFinished.Raise();
    }
}

Event<>& LoadingManager::LoadingStarted() {
    return S().loadingStarted;
}
Event<>& LoadingManager::LoadingFinished() {
    return S().loadingFinished;
}

float LoadingManager::FillAmount() const {
    if (Image* img = fillImage.Get()) return img->fillAmount();
    return fallbackFill_;
}

void LoadingManager::SetFillAmount(float value) {
    // With no image, FillAmount reads this copy, so the loops in LoadSequence still advance and
    // end.
    fallbackFill_ = std::clamp(value, 0.0f, 1.0f);
    if (Image* img = fillImage.Get()) img->SetFillAmount(value);
}

void LoadingManager::OnCreated() {
    if (!ClaimPersistentInstance(*this, S().instance)) return;
    if (SceneObject* c = content.Get()) c->SetActive(false);
}

void LoadingManager::OnDestroyed() {
    Statics& s = S();
    // A duplicate turned away in OnCreated also ends up here and must leave the running load
    // alone.
    if (s.instance.Get() != this) return;
    s.instance.Reset();
    // A load cut off with its screen would leave the flag up for good.
    if (loadSequence_.IsValid()) {
        if (s.operation) app().CancelSceneLoad(s.operation);
        s.operation.reset();
        SetIsLoading(false);
    }
}

// The name is taken by value because the sequence outlives the call that started it.
Sequence LoadingManager::LoadSequence(std::string sceneName) {
    SetIsLoading(true);
    if (SceneObject* c = content.Get()) c->SetActive(true);

    auto op = app().LoadSceneAsync(sceneName);
    op->allowSceneActivation = false;
    S().operation = op;
    SetFillAmount(fakeLoadStart);
    // From 0 to 0.5 over 2 seconds the rate is 0.25 per second; the huge rate stands in for a
    // division by zero.
    const float rate =
        fakeLoadDuration > 0.0f ? (fakeLoadEnd - fakeLoadStart) / fakeLoadDuration : 1e9f;

    // Timed phase: the test comes before each step, so the bar may end one step past the end.
    while (FillAmount() <= fakeLoadEnd) {
        SetFillAmount(FillAmount() + rate * app().time().deltaTime);
        co_await NextFrame();
    }
    // Progress phase: the engine holds progress at 0.9 until activation is allowed.
    while (FillAmount() < 1.0f) {
        // Progress 0.45 gives a target of 0.5. With a step of 0.02, a fill of 0.3 moves to 0.32,
        // while 0.49 lands exactly on 0.5. A fill already past the target waits.
        const float target = op->progress() / 0.9f;
        const float fill = FillAmount();
        if (fill < target) {
            const float step = maxSpeed * app().time().deltaTime;
            SetFillAmount(target - fill <= step ? target : fill + step);
        }
        if (op->isDone() && !op->error().empty()) break;  // unknown scene: nothing will come
        co_await NextFrame();
    }
    op->allowSceneActivation = true;
    auto done = [op] { return op->isDone(); };
    co_await Until(done);

    if (!op->error().empty()) Log::Error("loading '{}' failed: {}", sceneName, op->error());
    if (SceneObject* c = content.Get()) c->SetActive(false);
    // Operation and handle are cleared before the flag drops, so a LoadingFinished listener that
    // starts another load finds nothing to stop or cancel.
    S().operation.reset();
    loadSequence_ = {};
    SetIsLoading(false);
}

}  // namespace bistro::frame
