#pragma once
// A station's trigger volume that hands the holder of any character standing in it to its
// wired lists (transfers, payments, pick-ups).
#include "items/HumanoidItemHolder.h"
#include "items/ObjectTrigger.h"

namespace bistro::items {

class HumanoidItemHolderTrigger : public ObjectTrigger<HumanoidItemHolder> {
public:
    static constexpr const char* kClassName = "HumanoidItemHolderTrigger";

    template <class B>
    static void Describe(B& b) {
        ObjectTrigger<HumanoidItemHolder>::Describe(b);
    }
};

}  // namespace bistro::items
