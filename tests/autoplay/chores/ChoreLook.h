#pragma once
// The autoplayer's view of a test scene, for calling a chore's rules directly: what
// PlayerBrain hands its chores, looked at afresh at a chosen game time.
#include <gtest/gtest.h>

#include "autoplay/CookHands.h"
#include "autoplay/LeaveAloneMemory.h"
#include "autoplay/Spots.h"
#include "autoplay/WorldView.h"
#include "autoplay/chores/Chore.h"
#include "characters/player/Humanoid_Player.h"
#include "items/IItem.h"
#include "items/IItemInfo.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"

namespace bistro::test {

struct ChoreLook {
    explicit ChoreLook(platform::Application& a) : app(a), view(a), hands(view), spots(a) {}

    // The scene as it stands, at game time `now` (the application's time by default).
    autoplay::ChoreContext At(double now) {
        view.Rescan();
        spots.Rescan();
        const characters::Humanoid_Player* cook = view.Cook();
        const glm::vec3 at = cook ? cook->transform().position() : glm::vec3(0.0f);
        return autoplay::ChoreContext{view, hands, spots, leftAlone, at, now};
    }
    autoplay::ChoreContext Now() { return At(app.time().time); }

    platform::Application& app;
    autoplay::WorldView view;
    autoplay::CookHands hands;
    autoplay::Spots spots;
    autoplay::LeaveAloneMemory leftAlone;
};

// Puts `n` new items of `kind` into `h` at once, as if they had landed there.
inline void Put(const items::IItemInfo& kind, items::IItemHolder* h, int n) {
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(kind.Template()->Create(), h));
}

}  // namespace bistro::test
