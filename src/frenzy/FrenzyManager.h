#pragma once
// A restaurant's frenzy: while it is on, cooking runs `multiplier` times faster and workers
// move `multiplier` times faster. One per world scene; the state is not saved.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::frenzy {

class FrenzyManager : public platform::Component {
public:
    static constexpr const char* kClassName = "FrenzyManager";

    float multiplier = 2.0f;  // speed multiplier [Limit: > 0]
    // The worker reserved for the frenzy; the frenzy offer moves it in and out.
    platform::Ref<platform::SceneObject> shelver;

    platform::Event<> StateChanged;
    // Raised on every change of IsEnabled before StateChanged, so the reserved worker is in
    // place when readers react.
    platform::Event<bool> ShelverUpdateRequested;

    static FrenzyManager* Instance();
    // `multiplier` while the frenzy runs, else 1; 1 as well when the scene has no manager.
    static float CurrentEffectiveMultiplier();

    bool IsEnabled() const { return enabled_; }
    void SetIsEnabled(bool enabled);
    float Multiplier() const { return multiplier; }
    float EffectiveMultiplier() const { return enabled_ ? multiplier : 1.0f; }

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("multiplier", &FrenzyManager::multiplier);
        b.Field("shelver", &FrenzyManager::shelver);
        b.Method("SetIsEnabled", &FrenzyManager::SetIsEnabled);
        b.Rule("multiplier", "must be above 0 (cooking durations are divided by it)",
               [](const FrenzyManager& f) { return f.multiplier > 0; });
    }

private:
    bool enabled_ = false;
};

// Shows `effect` exactly while the frenzy runs.
class FrenzyEffectManager : public platform::Component {
public:
    static constexpr const char* kClassName = "FrenzyEffectManager";

    platform::Ref<platform::SceneObject> effect;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("effect", &FrenzyEffectManager::effect);
    }

private:
    void Refresh();
    platform::Ref<FrenzyManager> manager_;
};

}  // namespace bistro::frenzy
