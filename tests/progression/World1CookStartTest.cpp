// Where the shipped world 1 puts the cook when the game starts: outside the trigger of every
// pad, bought or not. A start on a pad on offer would pay for it at once, on every start after
// the pad came on offer, with no step of the player's.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerTrigger.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "progression/Unlockable.h"
#include "support/World1Boot.h"

namespace world1_cook_start_test {

using namespace bistro;
using namespace bistro::platform;

TEST(World1CookStartTest, TheCookStartsClearOfEveryPadsTrigger) {
    Application app{test::ShippedDataConfig()};
    ASSERT_TRUE(test::BootWorld1(app));
    auto* cook = app.FindObjectOfType<characters::Humanoid_Player>();
    ASSERT_NE(cook, nullptr);
    const auto* body = cook->sceneObject().GetComponent<CapsuleCollider>();
    ASSERT_NE(body, nullptr);
    const glm::vec3 at = cook->sceneObject().transform().position();
    int pads = 0;
    for (progression::Unlockable* u : app.FindObjectsOfType<progression::Unlockable>(true)) {
        characters::PlayerTrigger* trigger = u->unlockTrigger.Get();
        if (!trigger) continue;
        const auto* box = trigger->sceneObject().GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << u->ID();
        ++pads;
        // The pads lie flat and square to the axes: their boxes' footprints, widened by the
        // cook's radius, must not hold the cook's feet.
        const glm::mat4 m = box->transform().localToWorldMatrix();
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner =
                box->center +
                0.5f * box->size * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
            lo = glm::min(lo, glm::vec2(w.x, w.z));
            hi = glm::max(hi, glm::vec2(w.x, w.z));
        }
        const bool inside = at.x > lo.x - body->radius && at.x < hi.x + body->radius &&
                            at.z > lo.y - body->radius && at.z < hi.y + body->radius;
        EXPECT_FALSE(inside) << u->ID() << " at x " << lo.x << ".." << hi.x << ", z " << lo.y
                             << ".." << hi.y << "; the cook starts at " << at.x << ", " << at.z;
    }
    EXPECT_GT(pads, 20) << "world 1's pads were found";
}

}  // namespace world1_cook_start_test
