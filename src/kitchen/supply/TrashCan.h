#pragma once
// Throws away what the cook or a worker brings: while their hands stay in the can's volume it
// takes their top item, at most one per `interval`, and discards everything in the bin as
// soon as an item lands. A dirty plate on top is handed straight back, so it blocks the rest.
//
// Wired by the designer: a StaffItemHolderTrigger's onStay -> StayCallback.
#include <limits>

#include "characters/StaffItemHolder.h"
#include "kitchen/supply/TrashCanItemholder.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::items {
class IItemHolder;
}  // namespace bistro::items

namespace bistro::kitchen {

class TrashCan : public platform::Component {
public:
    static constexpr const char* kClassName = "TrashCan";

    platform::Ref<TrashCanItemholder> itemHolder;
    float interval = 0.1f;                       // seconds between two items taken [Limit: >= 0]
    platform::Ref<platform::Animator> animator;  // trigger "Animate" per item; may be empty
    // Game time of the last item taken; far in the past, so the first is taken at once.
    double lastTime = std::numeric_limits<float>::lowest();

    items::IItemHolder* ItemHolder() const;

    void StayCallback(characters::StaffItemHolder* holder);
    // Empties the bin; every item in it, landed or not, returns to its pool.
    void DiscardAllitems();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &TrashCan::itemHolder);
        b.Field("interval", &TrashCan::interval);
        b.Field("animator", &TrashCan::animator);
        b.Method("StayCallback", &TrashCan::StayCallback);
        b.Method("DiscardAllitems", &TrashCan::DiscardAllitems);
        b.Rule("itemHolder", "must name the can's bin",
               [](const TrashCan& t) { return static_cast<bool>(t.itemHolder); });
        b.Rule("interval", "must not be negative",
               [](const TrashCan& t) { return t.interval >= 0.0f; });
    }

private:
    void Animate();
};

}  // namespace bistro::kitchen
