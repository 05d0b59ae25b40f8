#pragma once
// A trigger volume that hands the cook's holder (and no one else's) to its wired lists.
#include "characters/player/PlayerItemHolder.h"
#include "items/ObjectTrigger.h"

namespace bistro::characters {

class PlayerItemHolderTrigger : public items::ObjectTrigger<PlayerItemHolder> {
public:
    static constexpr const char* kClassName = "PlayerItemHolderTrigger";

    template <class B>
    static void Describe(B& b) {
        items::ObjectTrigger<PlayerItemHolder>::Describe(b);
    }
};

}  // namespace bistro::characters
