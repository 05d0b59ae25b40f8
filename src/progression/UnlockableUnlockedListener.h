#pragma once
// Designer hooks on a pad's unlock: onPreUnlocked when the appear animation starts,
// onUnlocked and onState(true) when it has ended, and onState(unlocked) once at first
// activation so that restored scenes start in the right look.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableUnlockedListener : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableUnlockedListener";

    // Empty: the Unlockable on this object or its nearest parent.
    platform::Ref<Unlockable> unlockable;
    platform::CallList<> onPreUnlocked;
    platform::CallList<> onUnlocked;
    platform::CallList<bool> onState;

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockableUnlockedListener::unlockable);
        b.Field("onPreUnlocked", &UnlockableUnlockedListener::onPreUnlocked);
        b.Field("onUnlocked", &UnlockableUnlockedListener::onUnlocked);
        b.Field("onState", &UnlockableUnlockedListener::onState);
    }

private:
    void OnPreUnlocked(Unlockable* u);
    void OnUnlocked(Unlockable* u);
};

}  // namespace bistro::progression
