#pragma once
// The models a kind of character is drawn from. GetRandom deals them like cards from a bag
// refilled with the whole list when empty, so every model appears once before any repeats.
#include <optional>
#include <vector>

#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "frame/events/ScriptableValueList.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class ScriptableHumanoidGraphicInfoList : public frame::ScriptableValueList<HumanoidGraphicInfo*> {
public:
    static constexpr const char* kClassName = "ScriptableHumanoidGraphicInfoList";

    // The draw bag: what is left of the current round.
    mutable std::vector<HumanoidGraphicInfo*> currentList;

    // Empty for an empty list. Uses the application's seeded random numbers.
    std::optional<HumanoidGraphicInfo*> GetRandom() const override;
    // Starts a new round at the next draw.
    void Reset() { currentList.clear(); }

    template <class B>
    static void Describe(B& b) {
        frame::ScriptableValueList<HumanoidGraphicInfo*>::Describe(b);
    }
};

}  // namespace bistro::characters
