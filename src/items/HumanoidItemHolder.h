#pragma once
// The item stack a character carries in its hands. Stations recognise it through a
// HumanoidItemHolderTrigger, whatever the character is (player, worker, customer).
#include "items/GenericItemHolder.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::items {

class HumanoidItemHolder : public GenericItemHolder {
public:
    static constexpr const char* kClassName = "HumanoidItemHolder";

    // Raised by subclasses whose IsActive can change (the player's, when carrying is
    // switched off), so that hands and stations can follow.
    platform::Event<> IsActiveChanged;

    void InvokeIsActiveChanged() { IsActiveChanged.Raise(); }
    // Whether the character is carrying at all; always for a plain character.
    virtual bool IsActive() const { return true; }

    template <class B>
    static void Describe(B& b) {
        GenericItemHolder::Describe(b);
    }
};

}  // namespace bistro::items
