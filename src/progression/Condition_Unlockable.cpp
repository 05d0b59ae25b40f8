/*
 * Answers from the saved flags of one pad id, and passes on the class-wide unlock event when it
 * carries that id. The pad itself need not be alive.
 */
#include "progression/Condition_Unlockable.h"

#include "progression/Unlockable.h"

namespace bistro::progression {

bool Condition_Unlockable::ConditionMet() {
    if (!idProvider) return false;
    const std::string id = idProvider->ID();
    if (Unlockable::GetIsUnlocked(id)) return true;
    return requirement == RequirementEnum::unlockedOnce && Unlockable::GetUnlockedOnce(id);
}

void Condition_Unlockable::OnCreated() {
    if (ConditionMet()) return;
    // Raised for other pads too, hence the id test in OnStaticUnlocked.
    Listen(Unlockable::StaticUnlocked(), &Condition_Unlockable::OnStaticUnlocked);
}

void Condition_Unlockable::OnStaticUnlocked(const std::string& id) {
    if (idProvider && id == idProvider->ID()) InvokeStateChanged();
}

}  // namespace bistro::progression
