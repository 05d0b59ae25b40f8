#pragma once
// A trigger volume that hands any character standing in it to its wired lists.
#include "characters/humanoids/Humanoid.h"
#include "items/ObjectTrigger.h"

namespace bistro::characters {

class HumanoidTrigger : public items::ObjectTrigger<Humanoid> {
public:
    static constexpr const char* kClassName = "HumanoidTrigger";

    template <class B>
    static void Describe(B& b) {
        items::ObjectTrigger<Humanoid>::Describe(b);
    }
};

}  // namespace bistro::characters
