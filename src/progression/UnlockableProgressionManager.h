#pragma once
// The order in which pads become available: each target waits for its requirement to be
// unlocked, then appears, optionally with a camera visit. Availability is not stored; it is
// worked out again from the stored unlocks whenever the scene starts.
#include <vector>

#include "characters/cameras/CameraFocusManager.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockableProgressionManager : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockableProgressionManager";

    // A camera visit shown before the targets of an unlock appear.
    struct FocusTargetData {
        platform::Ref<platform::SceneObject> target;
        float duration = 1.0f;  // seconds [Limit: >= 0]

        template <class B>
        static void Describe(B& b) {
            b.Field("target", &FocusTargetData::target);
            b.Field("duration", &FocusTargetData::duration);
        }
    };

    struct TargetData {
        platform::Ref<Unlockable> unlockable;
        bool focusCamera = false;
        float focusDuration = 1.0f;  // seconds [Limit: >= 0]

        template <class B>
        static void Describe(B& b) {
            b.Field("unlockable", &TargetData::unlockable);
            b.Field("focusCamera", &TargetData::focusCamera);
            b.Field("focusDuration", &TargetData::focusDuration);
        }
    };

    struct ProgressionData {
        platform::Ref<Unlockable> requirement;
        std::vector<FocusTargetData> preFocusTargets;
        std::vector<TargetData> targets;

        template <class B>
        static void Describe(B& b) {
            b.Field("requirement", &ProgressionData::requirement);
            b.Field("preFocusTargets", &ProgressionData::preFocusTargets);
            b.Field("targets", &ProgressionData::targets);
        }
    };

    std::vector<ProgressionData> progressionDatas;
    platform::Ref<characters::CameraFocusManager> cameraFocusManager;  // may be empty

    // The requirement of the first entry listing `unlockable` among its targets, or null.
    Unlockable* FindRequirement(const Unlockable* unlockable) const;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("progressionDatas", &UnlockableProgressionManager::progressionDatas);
        b.Field("cameraFocusManager", &UnlockableProgressionManager::cameraFocusManager);
        b.Rule("progressionDatas", "every entry must name its requirement",
               [](const UnlockableProgressionManager& m) {
                   for (const ProgressionData& d : m.progressionDatas)
                       if (!d.requirement) return false;
                   return true;
               });
    }

private:
    void OnRequirementUnlocked(Unlockable* requirement);
    void Focus(platform::SceneObject* target, float duration);

    // Each locked requirement is listened to once, however many entries name it.
    struct Listened {
        platform::Ref<Unlockable> requirement;
        platform::ListenId id;
    };
    std::vector<Listened> listening_;
};

}  // namespace bistro::progression
