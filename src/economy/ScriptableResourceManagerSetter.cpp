/*
 * Hands a manager to a shared slot on creation and takes back only its own entry on destruction.
 */
#include "economy/ScriptableResourceManagerSetter.h"

namespace bistro::economy {

void ScriptableResourceManagerSetter::OnCreated() {
    if (slot) slot->SetManager(resourceManager.Get());
}

void ScriptableResourceManagerSetter::OnDestroyed() {
    // A manager that another setter has put in since then stays.
    if (slot && resourceManager && slot->Manager() == resourceManager.Get())
        slot->SetManager(nullptr);
}

}  // namespace bistro::economy
