#pragma once
// Plays a sound where the pad stands when it starts to unlock.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "presentation/ScriptableAudio.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableAudioManager : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableAudioManager";

    // Empty: the Unlockable on this object or its nearest parent.
    platform::Ref<Unlockable> unlockable;
    VelmoAssets::Audio::ScriptableAudio* unlockedAudio = nullptr;  // may be null

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockableAudioManager::unlockable);
        b.Field("unlockedAudio", &UnlockableAudioManager::unlockedAudio);
    }

private:
    void OnPreUnlocked(Unlockable* u);
};

}  // namespace bistro::progression
