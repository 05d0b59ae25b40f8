/*
 * Wires a button's click to loading the world before the current one, wrapping at the front of the
 * list.
 */
#include "worlds/PreviousWorldButton.h"

#include "frame/loading/WorldIndexManager.h"

namespace bistro::worlds {

void PreviousWorldButton::OnCreated() {
    if (platform::Button* b = button.Get()) Listen(b->onClick, &PreviousWorldButton::OnClick);
}

void PreviousWorldButton::OnClick() {
    frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    if (!worlds || worlds->GetWorldCount() == 0) return;
    const int previous = worlds->CurrentWorldIndex() - 1;
    // With three worlds, index 0 gives -1, which becomes 2.
    worlds->LoadWorld(previous < 0 ? worlds->GetWorldCount() - 1 : previous);
}

}  // namespace bistro::worlds
