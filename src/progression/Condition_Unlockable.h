/*
 * Declares a condition on a pad's saved unlock state, together with the table that gives its
 * requirement values their text names. The pad is known only through an id provider, so no
 * Unlockable is referenced here.
 */
#pragma once
// Met while the pad with this id is unlocked, or (unlockedOnce) once it has ever been.
#include <string>
#include <utility>
#include <vector>

#include "frame/scheduling/Condition.h"
#include "frame/store/IDProvider.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::progression {

class Condition_Unlockable : public frame::Condition {
public:
    static constexpr const char* kClassName = "Condition_Unlockable";

    // The two differ after Unlockable::ResetProgress on an unlocked pad: currentlyUnlocked is then
    // false, while unlockedOnce stays true.
    enum class RequirementEnum { currentlyUnlocked = 0, unlockedOnce = 1 };

    // While this is unset the condition is not met.
    platform::Ref<frame::IDProvider> idProvider;
    RequirementEnum requirement = RequirementEnum::currentlyUnlocked;

    bool ConditionMet() override;
    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        // The base class describes its own fields first; without this call they would be left out.
        frame::Condition::Describe(b);
        b.Field("idProvider", &Condition_Unlockable::idProvider);
        b.Field("requirement", &Condition_Unlockable::requirement);
        b.Rule("idProvider", "must name an id provider",
               [](const Condition_Unlockable& c) { return static_cast<bool>(c.idProvider); });
    }

private:
    void OnStaticUnlocked(const std::string& id);
};

}  // namespace bistro::progression

namespace bistro::platform {
template <>
struct EnumNames<progression::Condition_Unlockable::RequirementEnum> {
    // A new requirement needs its own row in Values to have a name.
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, progression::Condition_Unlockable::RequirementEnum>>
    Values() {
        using E = progression::Condition_Unlockable::RequirementEnum;
        return {{"currentlyUnlocked", E::currentlyUnlocked}, {"unlockedOnce", E::unlockedOnce}};
    }
};
}  // namespace bistro::platform
