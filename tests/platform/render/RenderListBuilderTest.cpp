/*
 * Builds small scenes and checks what RenderListBuilder makes of them: meshes batched by shape and
 * shadow casting, characters broken into posed parts, world text and image quads. The pose
 * functions, the particle simulator and the camera and shadow matrices are also tested directly.
 * Nothing here draws; results are read from matrices, colours and counts, so parts are recognised
 * by shape, size or colour.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/HumanoidPose.h"
#include "platform/render/RenderListBuilder.h"
#include "platform/render/RenderView.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/ParticleEffect.h"
#include "platform/visual/Renderer.h"

namespace render_list_builder_test {

using namespace bistro::platform;

namespace {

// Leaves the scale at 1, so a mesh without a scaled parent is drawn one unit wide. An empty colour
// means opaque white, the default of Color.
SceneObject& Mesh(Scene& s, const char* name, MeshShape shape, glm::vec3 pos, Color color,
                  bool shadows = true) {
    SceneObject& o = *s.CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = shape;
        r.material.color = color;
        r.castShadows = shadows;
    });
    return o;
}

// Body-space centre of a part.
glm::vec3 Centre(const HumanoidPart& p) {
    // glm stores matrices by column, and column 3 is the translation.
    return glm::vec3(p.local[3]);
}

// The two hands are the small skin-coloured spheres; the head is the big one.
std::vector<glm::vec3> Hands(const std::vector<HumanoidPart>& parts) {
    // The length of column 0 is the part's width, since the meshes fill a unit cube. Hands come
    // back in the order of the parts, so an index means the same hand in every pose.
    std::vector<glm::vec3> hands;
    for (const HumanoidPart& p : parts)
        if (p.shape == MeshShape::Sphere && glm::length(glm::vec3(p.local[0])) < 0.1f)
            hands.push_back(Centre(p));
    return hands;
}

// Gives the origin when no sphere is wide enough.
glm::vec3 Head(const std::vector<HumanoidPart>& parts) {
    for (const HumanoidPart& p : parts)
        if (p.shape == MeshShape::Sphere && glm::length(glm::vec3(p.local[0])) > 0.1f)
            return Centre(p);
    return glm::vec3(0.0f);
}

}  // namespace

TEST(RenderListBuilder, BatchesVisibleMeshesByShapeAndShadowCasting) {
    Application app;
    Scene& s = app.CreateScene("t");
    Mesh(s, "a", MeshShape::Box, {1, 2, 3}, {1, 0, 0, 1});
    Mesh(s, "b", MeshShape::Box, {4, 0, 0}, {0, 1, 0, 1}, false);
    Mesh(s, "c", MeshShape::Cone, {0, 0, 0}, {0, 0, 1, 1});
    // This and the next two are each left out for another reason: a hidden renderer, an inactive
    // object and a disabled renderer.
    Mesh(s, "hidden", MeshShape::Box, {0, 0, 0}, {}).GetComponent<MeshRenderer>()->visible = false;
    Mesh(s, "inactive", MeshShape::Box, {0, 0, 0}, {}).SetActive(false);
    Mesh(s, "disabled", MeshShape::Sphere, {0, 0, 0}, {})
        .GetComponent<MeshRenderer>()
        ->SetEnabled(false);
    SceneObject& parent = *s.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    // Passing false keeps the local position, so the child moves to its parent at (10, 0, 0) and
    // takes on the scale of 2. Keeping the world position would leave it at the origin.
    Mesh(s, "child", MeshShape::Cylinder, {0, 0, 0}, {})
        .transform()
        .SetParent(&parent.transform(), false);

    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 0.5f, 0.02f, list);

    const MeshBatch& boxes = list.batch(MeshShape::Box);
    // The two boxes differ in shadow casting, so they share a batch but land in different lists of
    // it.
    ASSERT_EQ(boxes.casters.size(), 1u);
    ASSERT_EQ(boxes.nonCasters.size(), 1u);
    EXPECT_EQ(glm::vec3(boxes.casters[0].model[3]), glm::vec3(1, 2, 3));
    EXPECT_EQ(boxes.casters[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(boxes.nonCasters[0].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.batch(MeshShape::Cone).size(), 1u);
    EXPECT_EQ(list.batch(MeshShape::Sphere).size(), 0u) << "a disabled renderer is not drawn";
    // A child is drawn with its world matrix, scale included.
    const MeshBatch& cylinders = list.batch(MeshShape::Cylinder);
    ASSERT_EQ(cylinders.size(), 1u);
    EXPECT_EQ(glm::vec3(cylinders.casters[0].model[3]), glm::vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(cylinders.casters[0].model[0])), 2.0f);
    // The red box, the green box, the cone and the cylinder.
    EXPECT_EQ(list.instanceCount(), 4u);
    EXPECT_FALSE(list.view.fromCamera) << "no camera: the default view";

    // The list is rebuilt, not appended to.
    builder.Build(app, 0.5f, 0.02f, list);
    // The same list is passed again; appending would make 8.
    EXPECT_EQ(list.instanceCount(), 4u);
}

TEST(RenderListBuilder, CharacterStandsOnItsFeetAndIsAsTallAsItsScale) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& cook = *s.CreateObject("cook");
    // The position is the middle of the body: with a height of 1.8 centred at 0.9, the character
    // should reach from 0 to 1.8.
    cook.transform().SetPosition({3, 0.9f, 0});
    cook.transform().SetLocalScale({0.5f, 1.8f, 0.5f});
    cook.AddComponentWith<SkinnedMeshRenderer>([](SkinnedMeshRenderer& r) {
        r.material.color = {0, 0, 1, 1};
    });

    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 0.5f, 0.02f, list);
    ASSERT_GT(list.instanceCount(), 6u) << "body, head and limbs";
    // Transform the unit cube's corners of every part: the character spans the object's box.
    float lowest = 1e9f, highest = -1e9f;
    bool coatDrawn = false;
    for (const MeshBatch& b : list.batches) {
        for (const MeshInstance& i : b.casters) {
            for (float y : {-0.5f, 0.5f}) {
                // Takes the two ends of each part's own y axis, which are 0.5 either side of its
                // centre. The corners of a tilted part can lie a little beyond them, so the limits
                // below are loose.
                const float wy = (i.model * glm::vec4(0, y, 0, 1)).y;
                lowest = std::min(lowest, wy);
                highest = std::max(highest, wy);
            }
            coatDrawn |= i.color == glm::vec4(0, 0, 1, 1);
            // Every part stays near the object's x of 3, so none is left behind at the origin.
            EXPECT_NEAR((i.model * glm::vec4(0, 0, 0, 1)).x, 3.0f, 0.5f);
        }
    }
    EXPECT_NEAR(lowest, 0.0f, 0.06f) << "the feet are on the floor";
    EXPECT_NEAR(highest, 1.8f, 0.15f) << "the head is at the object's top";
    EXPECT_TRUE(coatDrawn) << "the material colour is the outfit";
}

TEST(HumanoidPose, AnimatorParametersChangeThePose) {
    std::vector<HumanoidPart> idle, carrying, sitting, runA, runB, chopA, chopB;
    PoseHumanoid({}, glm::vec4(1.0f), idle);
    // The input is cleared between poses, so each one differs from idle by a single flag and a
    // change can be put down to that flag. The output vectors are separate for the same reason:
    // all poses are compared at the end.
    HumanoidPoseInput in;
    in.carrying = true;
    PoseHumanoid(in, glm::vec4(1.0f), carrying);
    in = {};
    in.sit = true;
    PoseHumanoid(in, glm::vec4(1.0f), sitting);
    in = {};
    in.running = true;
    // Two moments 0.3 seconds apart, at which the same arm is on opposite sides of its swing. The
    // product of the two z values below is negative only if one is in front of the body and the
    // other behind.
    in.time = 0.15f;
    PoseHumanoid(in, glm::vec4(1.0f), runA);
    in.time = 0.45f;
    PoseHumanoid(in, glm::vec4(1.0f), runB);
    in = {};
    in.chop = true;
    in.time = 0.0f;
    PoseHumanoid(in, glm::vec4(1.0f), chopA);
    in.time = 0.06f;
    PoseHumanoid(in, glm::vec4(1.0f), chopB);

    const auto idleHands = Hands(idle), carryHands = Hands(carrying);
    ASSERT_EQ(idleHands.size(), 2u);
    ASSERT_EQ(carryHands.size(), 2u);
    for (int h = 0; h < 2; ++h) {
        // The body faces +z, so z near 0 is beside it and a larger z is in front.
        EXPECT_NEAR(idleHands[h].z, 0.0f, 0.01f) << "idle hands hang at the sides";
        EXPECT_GT(carryHands[h].z, 0.2f) << "carrying hands are held out in front";
        EXPECT_GT(carryHands[h].y, idleHands[h].y + 0.2f);
    }
    EXPECT_LT(Head(sitting).y, Head(idle).y - 0.1f) << "a seated body is lower";
    // Running swings the limbs one way then the other; standing still does not move them.
    EXPECT_LT(Hands(runA)[0].z * Hands(runB)[0].z, 0.0f) << "the arm swings forward, then back";
    // Index 1 is the hand that chops; both poses list their parts in the same order, so the same
    // hand is compared.
    EXPECT_NE(Hands(chopA)[1], Hands(chopB)[1]) << "the chopping hand moves";
}

TEST(HumanoidPose, ReadsTheAnimatorsParametersAndHandWeights) {
    Application app;
    Scene& s = app.CreateScene("t");
    Animator& a = *s.CreateObject("a")->AddComponent<Animator>();
    // Read before anything is set: a parameter the animator has not been given counts as false.
    EXPECT_FALSE(ReadPoseInput(&a, 0.0f).running);
    a.SetBool("Running", true);
    a.SetFloat("RunSpeed", 1.5f);
    a.SetBool("Sit", true);
    a.SetTrigger("Chop");
    // There is no carrying parameter. The weight of a hand is what turns the pose on, and the
    // right hand alone is enough.
    a.SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
    const HumanoidPoseInput in = ReadPoseInput(&a, 2.0f);
    EXPECT_TRUE(in.running);
    EXPECT_FLOAT_EQ(in.runSpeed, 1.5f);
    EXPECT_TRUE(in.sit);
    EXPECT_TRUE(in.chop);
    // Eat was not set, so one trigger does not pass for another.
    EXPECT_FALSE(in.eat);
    EXPECT_TRUE(in.carrying) << "the hands' IK weight is the carrying pose";
    EXPECT_FALSE(ReadPoseInput(nullptr, 0.0f).carrying) << "no animator: standing";
}

TEST(RenderListBuilder, WorldTextAndBillboardsButNotInterfaceElements) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& price = *s.CreateObject("price");
    price.transform().SetPosition({1, 2, 3});
    price.AddComponentWith<Text>([](Text& t) { t.text = "$25"; });
    SceneObject& icon = *s.CreateObject("icon");
    // The object's x and y scale becomes the size of the quad.
    icon.transform().SetLocalScale({0.6f, 0.4f, 1});
    icon.AddComponentWith<Image>([](Image& i) {
        i.sprite = "icon_tomato";
        i.fillMethod = FillMethod::Radial360;
        i.fillOrigin = 2;
        i.fillClockwise = false;
    });
    icon.GetComponent<Image>()->SetFillAmount(0.25f);
    SceneObject& unknown = *s.CreateObject("unknown");
    // A sprite name the atlas does not know is still drawn, with the plain square cell.
    unknown.AddComponentWith<Image>([](Image& i) { i.sprite = "no-such-icon"; });
    SceneObject& empty = *s.CreateObject("empty");
    empty.AddComponentWith<Image>([](Image& i) { i.fillMethod = FillMethod::Horizontal; });
    // Fill is 0, so this image must add no quad; the two expected ones are the icon and the
    // unknown sprite, in the order they were created.
    empty.GetComponent<Image>()->SetFillAmount(0.0f);
    SceneObject& canvas = *s.CreateObject("canvas");
    // The RectTransform makes everything below it part of the interface. The label has both a text
    // and an image, so it would show up in either list if it were not skipped.
    canvas.AddComponent<RectTransform>();
    SceneObject& label = *s.CreateObject("label", &canvas.transform());
    label.AddComponentWith<Text>([](Text& t) { t.text = "interface"; });
    label.AddComponent<Image>();

    RenderListBuilder builder;
    RenderList list;
    builder.Build(app, 0.5f, 0.02f, list);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "$25");
    EXPECT_EQ(list.texts[0].anchor, glm::vec3(1, 2, 3));
    ASSERT_EQ(list.quads.size(), 2u) << "an image filled to nothing is not drawn";
    // The interface's own picture of the sprite, filled as the image says.
    EXPECT_EQ(list.quads[0].uv, SpriteAtlas::Cell("icon_tomato"));
    // Without this the check above would also pass if the icon had fallen back to the square.
    EXPECT_NE(list.quads[0].uv, SpriteAtlas::Cell("square"));
    EXPECT_EQ(list.quads[0].size, glm::vec2(0.6f, 0.4f));
    EXPECT_EQ(list.quads[0].fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(list.quads[0].fill, 0.25f);
    EXPECT_EQ(list.quads[0].fillOrigin, 2);
    EXPECT_FALSE(list.quads[0].fillClockwise);
    EXPECT_EQ(list.quads[1].uv, SpriteAtlas::Cell("square"));
    EXPECT_EQ(list.quads[1].fillMethod, FillMethod::None);
}

// A customer model as the prefabs build one: the Animator on the model's root, the posed body
// and the hair as its children, and a tray held at chest height.
TEST(RenderListBuilder, PartsWornOnTheHeadMoveWithItWhenTheCharacterSitsOrRuns) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& model = *s.CreateObject("model");
    model.transform().SetPosition({2, 0, 1});
    // With this turn, local +z points along world +x. The hair's local z of -0.02 therefore shows
    // up as x = 2 - 0.02 further down.
    model.transform().SetEulerAngles({0, 90, 0});
    Animator& animator = *model.AddComponent<Animator>();
    SceneObject& body = *s.CreateObject("body", &model.transform());
    // The body is 1.7 high and centred at 0.85, so its feet are at the model's origin. Hair at
    // 1.58 is then at head height and the tray at 1.0 is below the neck.
    body.transform().SetLocalPosition({0, 0.85f, 0});
    body.transform().SetLocalScale({1, 1.7f, 1});
    body.AddComponent<SkinnedMeshRenderer>();
    Transform& hairAt =
        Mesh(s, "hair", MeshShape::Sphere, {0, 0, 0}, {0.3f, 0.2f, 0.1f, 1}).transform();
    // The local position is set after parenting, so it is measured from the model and not from the
    // world.
    hairAt.SetParent(&model.transform(), false);
    hairAt.SetLocalPosition({0, 1.58f, -0.02f});
    Transform& trayAt =
        Mesh(s, "tray", MeshShape::Box, {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}).transform();
    trayAt.SetParent(&model.transform(), false);
    trayAt.SetLocalPosition({0, 1.0f, 0.3f});
    // The same parts beside an object with no character on it stay put.
    SceneObject& shelf = *s.CreateObject("shelf");
    // Has an Animator but no skinned mesh, so there is no head to follow, even though the lamp
    // hangs at a height of 3.
    shelf.AddComponent<Animator>();
    Mesh(s, "lamp", MeshShape::Cone, {0, 3, 0}, {}).transform().SetParent(&shelf.transform());

    RenderListBuilder builder;
    RenderList list;
    // Finds a mesh by its exact colour, so each one looked up needs a colour no other part of that
    // shape has. On failure it records the error and returns the origin, letting the test run on.
    const auto drawn = [&](MeshShape shape, glm::vec4 colour) {
        for (const MeshInstance& i : list.batch(shape).casters)
            if (i.color == colour) return glm::vec3(i.model[3]);
        ADD_FAILURE() << "not drawn";
        return glm::vec3(0.0f);
    };
    // The head: the larger skin sphere (the hands are small ones).
    const auto head = [&] {
        // The hair is a sphere too, but at scale 1 its width is 1. The upper limit of 0.5 keeps it
        // from being taken for the head, and the lower one shuts out the hands.
        for (const MeshInstance& i : list.batch(MeshShape::Sphere).casters)
            if (const float size = glm::length(glm::vec3(i.model[0])); size > 0.2f && size < 0.5f)
                return glm::vec3(i.model[3]);
        ADD_FAILURE() << "no head";
        return glm::vec3(0.0f);
    };
    builder.Build(app, 0.5f, 0.02f, list);
    const glm::vec3 hairStanding = drawn(MeshShape::Sphere, {0.3f, 0.2f, 0.1f, 1});
    // The gap between hair and head while standing, which every other pose has to keep.
    const glm::vec3 hairOverHead = hairStanding - head();
    EXPECT_LT(glm::length(hairStanding - glm::vec3(2 - 0.02f, 1.58f, 1)), 1e-4f)
        << "standing, the hair is where the model puts it";
    const glm::vec3 trayStanding = drawn(MeshShape::Box, {0.5f, 0.5f, 0.5f, 1});

    for (const char* pose : {"Sit", "Running"}) {
        SCOPED_TRACE(pose);
        // Both flags are written on each pass, so sitting is switched off again before running is
        // tested.
        animator.SetBool("Sit", std::string(pose) == "Sit");
        animator.SetBool("Running", std::string(pose) == "Running");
        builder.Build(app, 0.5f, 0.02f, list);
        const glm::vec3 hair = drawn(MeshShape::Sphere, {0.3f, 0.2f, 0.1f, 1});
        const glm::vec3 h = head();
        EXPECT_LT(glm::length(hair - h - hairOverHead), 1e-4f) << "the hair stays on the head";
        // Compared exactly, because the tray should keep the very matrix it had, with no head
        // movement applied.
        EXPECT_EQ(drawn(MeshShape::Box, {0.5f, 0.5f, 0.5f, 1}), trayStanding)
            << "below the neck nothing is carried by the head";
        if (std::string(pose) == "Sit") {
            // Guards against a pass where neither head nor hair moved: the gap would be kept then
            // as well.
            EXPECT_LT(hair.y, hairStanding.y - 0.3f);
        }
    }
    EXPECT_EQ(drawn(MeshShape::Cone, {1, 1, 1, 1}), glm::vec3(0, 3, 0));
}

TEST(ParticleSimulator, EmitsWhilePlayingAndFadesOutAfterStopping) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& smoke = *s.CreateObject("StoveSmoke");
    smoke.transform().SetPosition({0, 1, 0});
    ParticleEffect& fx = *smoke.AddComponentWith<ParticleEffect>([](ParticleEffect& p) {
        p.looping = true;
        // Keeps the effect from starting by itself, so that the first step can show that a stopped
        // effect emits nothing.
        p.playOnEnable = false;
    });
    ParticleSimulator sim;
    sim.Step(app, 0.1f);
    EXPECT_EQ(sim.liveCount(), 0u) << "not playing: nothing is emitted";
    fx.Play();
    // Ten steps of 0.1 make one second of emission.
    for (int i = 0; i < 10; ++i) sim.Step(app, 0.1f);
    const std::size_t alive = sim.liveCount();
    EXPECT_GE(alive, 8u);
    std::vector<FacingQuad> quads;
    sim.AppendQuads(quads);
    ASSERT_EQ(quads.size(), alive);
    float highest = 0.0f;
    for (const FacingQuad& q : quads) highest = std::max(highest, q.center.y);
    // The effect sits at a height of 1, so the highest particle must have climbed at least 0.3.
    EXPECT_GT(highest, 1.3f) << "smoke rises from the effect";
    fx.Stop();
    // Three more seconds, long enough for the last particle emitted to reach the end of its life.
    for (int i = 0; i < 30; ++i) sim.Step(app, 0.1f);
    EXPECT_EQ(sim.liveCount(), 0u) << "stopped: the particles die out";
}

TEST(ParticleSimulator, StyleFollowsTheObjectsName) {
    EXPECT_EQ(StyleFromName("StoveSmoke"), ParticleStyle::Smoke);
    EXPECT_EQ(StyleFromName("CoinBurst"), ParticleStyle::Coin);
    // Lower case matches too, and cash picks the same style as coin.
    EXPECT_EQ(StyleFromName("cash pop"), ParticleStyle::Coin);
    // Neither smoke, coin nor cash is in this name, and it gets sparkles.
    EXPECT_EQ(StyleFromName("UnlockFx"), ParticleStyle::Sparkle);
}

TEST(RenderView, CameraViewAndShadowFrameCoverWhatTheCameraSees) {
    Application app;
    Scene& s = app.CreateScene("t");
    SceneObject& cam = *s.CreateObject("cam");
    cam.tag = Camera::kMainCameraTag;
    cam.transform().SetPosition({3, 13, -9.5f});
    cam.transform().SetEulerAngles({54, 0, 0});
    Camera& camera = *cam.AddComponent<Camera>();
    const RenderView view = MakeRenderView(&camera, camera.aspect());
    ASSERT_TRUE(view.fromCamera);
    const ShadowSetup shadow = MakeShadowSetup(view, glm::normalize(glm::vec3(0.4f, -1.0f, 0.5f)));
    // Floor points across the bottom of the screen and the middle, from the camera's own
    // conversions.
    for (glm::vec2 vp : {glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.5f, 0.5f),
                         glm::vec2(0.2f, 0.7f)}) {
        // Viewport points run from 0 to 1, with (0, 0) at the bottom left of the screen.
        const Ray ray = camera.ViewportPointToRay(vp);
        // The ray must point down before the division below; a level one would divide by zero and
        // a rising one would meet the floor behind the camera.
        ASSERT_LT(ray.direction.y, 0.0f);
        // Goes along the ray until y is 0. From a height of 13 with a direction of -0.5 in y, that
        // is a distance of 26.
        const glm::vec3 floor = ray.GetPoint(-ray.origin.y / ray.direction.y);
        // The GL view agrees with the camera: the point lands where the camera says.
        const glm::vec4 clip = view.projection * view.view * glm::vec4(floor, 1.0f);
        // Clip coordinates run from -1 to 1 where the viewport has 0 to 1, so the viewport point
        // (0.2, 0.7) must land at (-0.6, 0.4).
        EXPECT_NEAR(clip.x / clip.w, vp.x * 2.0f - 1.0f, 1e-3f);
        EXPECT_NEAR(clip.y / clip.w, vp.y * 2.0f - 1.0f, 1e-3f);
        // Beyond the near plane, which is at -1 in GL's depth range.
        EXPECT_GT(clip.z / clip.w, -1.0f);
        // The result is compared without dividing by w, which fits an orthographic light
        // projection, where w stays 1. All three axes are checked, so the floor must lie within
        // the shadow map's depth range as well as its sides.
        const glm::vec4 light = shadow.lightViewProjection * glm::vec4(floor, 1.0f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(light[k], -1.0f) << "the shadow map covers the floor in view";
            EXPECT_LT(light[k], 1.0f);
        }
    }
}

}  // namespace render_list_builder_test
