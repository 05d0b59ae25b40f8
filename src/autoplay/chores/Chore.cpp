/*
 * Holds the steps shared by all chores: refusing targets left alone, ending a chore whose target
 * is gone, and starting its clocks on arrival.
 */
#include "autoplay/chores/Chore.h"

#include "autoplay/LeaveAloneMemory.h"
#include "autoplay/WorldView.h"
#include "platform/core/Component.h"

namespace bistro::autoplay {

std::optional<Spot> ChoreContext::SpotFor(
    const platform::Component* target,
    const std::vector<const platform::Component*>& candidates) const {
    if (!target || leftAlone.Contains(target, now)) return std::nullopt;
    return spots.For(candidates, cookPos);
}

bool Chore::Over(const ChoreContext& ctx) {
    const platform::Component* target = Target();
    // Checked before Done, whose overrides dereference their target without a null test.
    if (!target || !target->isActiveAndEnabled()) return true;
    return Done(ctx);
}

void Chore::Arrive(const ChoreContext& ctx) {
    arrivedAt = ctx.now;
    lastProgress = ctx.now;
    OnArrival(ctx);
}

}  // namespace bistro::autoplay
