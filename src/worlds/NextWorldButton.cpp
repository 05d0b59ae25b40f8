/*
 * Wires a button's click to loading the world after the current one.
 */
#include "worlds/NextWorldButton.h"

#include "frame/loading/WorldIndexManager.h"

namespace bistro::worlds {

void NextWorldButton::OnCreated() {
    if (platform::Button* b = button.Get()) Listen(b->onClick, &NextWorldButton::OnClick);
}

void NextWorldButton::OnClick() {
    frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    // The count check also keeps the remainder below from dividing by zero.
    if (!worlds || worlds->GetWorldCount() == 0) return;
    worlds->LoadWorld((worlds->CurrentWorldIndex() + 1) % worlds->GetWorldCount());
}

}  // namespace bistro::worlds
