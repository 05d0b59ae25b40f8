#pragma once
// A trigger volume that hands the cook (and no other character) to its wired lists: an
// unlockable's payment area, the register's player presence, a table's cash pick-up.
#include "characters/player/Humanoid_Player.h"
#include "items/ObjectTrigger.h"

namespace bistro::characters {

class PlayerTrigger : public items::ObjectTrigger<Humanoid_Player> {
public:
    static constexpr const char* kClassName = "PlayerTrigger";

    template <class B>
    static void Describe(B& b) {
        items::ObjectTrigger<Humanoid_Player>::Describe(b);
    }
};

}  // namespace bistro::characters
