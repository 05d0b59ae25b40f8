/*
 * Switches the frenzy on and off and passes the change to listeners. A manager records itself in
 * application state when created, which is how the static lookups and FrenzyEffectManager find it.
 */
#include "frenzy/FrenzyManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frenzy {

namespace {
struct Statics {
    platform::Ref<FrenzyManager> instance;
};
}  // namespace

FrenzyManager* FrenzyManager::Instance() {
    return platform::Application::Current().State<Statics>().instance.Get();
}

float FrenzyManager::CurrentEffectiveMultiplier() {
    FrenzyManager* f = Instance();
    return f ? f->EffectiveMultiplier() : 1.0f;
}

void FrenzyManager::OnCreated() {
    app().State<Statics>().instance = platform::Ref<FrenzyManager>(this);
}

void FrenzyManager::OnDestroyed() {
    auto& s = app().State<Statics>();
    // Clears the reference only if it still points here; a manager created later may have taken
    // the place already.
    if (s.instance.Get() == this) s.instance = {};
}

void FrenzyManager::SetIsEnabled(bool enabled) {
    // Setting the same state again raises no events.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    ShelverUpdateRequested.Raise(enabled);
    StateChanged.Raise();
}

void FrenzyEffectManager::OnFirstActivated() {
    FrenzyManager* f = FrenzyManager::Instance();
    if (!f) {
        platform::Log::Error("FrenzyEffectManager on {} finds no FrenzyManager in the scene",
                             sceneObject().name());
        return;
    }
    manager_ = platform::Ref<FrenzyManager>(f);
    Listen(f->StateChanged, &FrenzyEffectManager::Refresh);
    // StateChanged reports only later changes, so the effect is set to the present state here.
    Refresh();
}

void FrenzyEffectManager::Refresh() {
    FrenzyManager* f = manager_.Get();
    if (platform::SceneObject* e = effect.Get()) e->SetActive(f && f->IsEnabled());
}

}  // namespace bistro::frenzy
