/*
 * Checks that a sprite's bounds are an axis-aligned box in world space, built from its size and
 * its object's transform, and have no extent while no sprite is set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/visual/SpriteRenderer.h"

namespace sprite_renderer_test {

using namespace bistro::platform;

namespace {

TEST(SpriteRendererTest, BoundsFollowPositionScaleAndRotation) {
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* o = scene.CreateObject("icon");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->size = {2.0f, 1.0f};
    EXPECT_EQ(sprite->bounds().size, glm::vec3(0.0f)) << "no sprite, no extent";

    sprite->sprite = "circle";
    o->transform().SetLocalPosition({1, 2, 3});
    o->transform().SetLocalScale(glm::vec3(3.0f));
    // The scale of 3 turns the 2 x 1 quad into 6 x 3; a flat quad has no depth, so z stays 0.
    Bounds b = sprite->bounds();
    EXPECT_EQ(b.center, glm::vec3(1, 2, 3));
    EXPECT_NEAR(b.size.x, 6.0f, 1e-5f);
    EXPECT_NEAR(b.size.y, 3.0f, 1e-5f);
    EXPECT_NEAR(b.size.z, 0.0f, 1e-5f);

    // Turned a quarter about y, the quad's width lies along z.
    o->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The tolerance is wider here because the cosine of 90 degrees is not exactly zero in floating
    // point, which leaves a tiny width on x.
    b = sprite->bounds();
    EXPECT_NEAR(b.size.x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.size.z, 6.0f, 1e-4f);
}

}  // namespace

}  // namespace sprite_renderer_test
