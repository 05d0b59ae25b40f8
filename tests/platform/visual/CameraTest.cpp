/*
 * Checks how a camera converts between world, viewport and screen points, how it builds rays from
 * screen points, and which camera counts as the main one. The tests place a camera by hand and
 * compare its results with values worked out from the view's geometry, or convert a point there
 * and back. Viewport points run from 0 at the left and bottom to 1 at the right and top; their z
 * is the distance ahead of the camera in world units.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/visual/Camera.h"

namespace camera_test {

using namespace bistro::platform;

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    Camera* MakeCamera(const char* name, const char* tag = Camera::kMainCameraTag) {
        SceneObject* o = scene.CreateObject(name);
        o->tag = tag;
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveMapsTheViewEdgesToTheViewportAndBack) {
    Camera* cam = MakeCamera("cam");
    cam->fieldOfView = 90.0f;  // at distance d the view is 2d high
    cam->transform().SetPosition({1, 2, 3});
    // At distance 10 the view is 20 high and 20 * 1080 / 1920 = 11.25 wide, so its left edge lies
    // 10 * aspect = 5.625 from the centre.
    const float aspect = 1080.0f / 1920.0f;

    ExpectNear(cam->WorldToViewportPoint({1, 2, 13}), {0.5f, 0.5f, 10});
    ExpectNear(cam->WorldToViewportPoint({1, 12, 13}), {0.5f, 1.0f, 10});
    ExpectNear(cam->WorldToViewportPoint({1 - 10 * aspect, 2, 13}), {0.0f, 0.5f, 10});
    ExpectNear(cam->WorldToScreenPoint({1, 12, 13}), {540, 1920, 10});

    // Turned to look along +x, the camera's right is world -z.
    cam->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10});
    const glm::vec3 world(7, 4.5f, 2);
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, OrthographicIgnoresDistanceAndFollowsTheScreenSize) {
    Camera* cam = MakeCamera("cam");
    cam->orthographic = true;
    cam->orthographicSize = 4.0f;
    Screen::Of(app).SetSize(800, 400);
    // The half height is 4 and the 800 x 400 screen is twice as wide as high, so the half width is
    // 8 and (8, 4) is the top right corner.
    ExpectNear(cam->WorldToViewportPoint({8, 4, 50}), {1.0f, 1.0f, 50});
    ExpectNear(cam->WorldToViewportPoint({-8, -4, 2}), {0.0f, 0.0f, 2});
    EXPECT_EQ(cam->pixelWidth(), 800);
    ExpectNear(cam->WorldToScreenPoint({0, 4, 1}), {400, 400, 1});

    const Ray ray = cam->ScreenPointToRay({800, 400});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {8, 4, cam->nearClipPlane});
}

TEST_F(CameraTest, RaysThroughAScreenPointPassThroughWhatIsDrawnThere) {
    Camera* cam = MakeCamera("cam");
    cam->transform().SetPosition({0, 10, -10});
    cam->transform().SetEulerAngles({45, 0, 0});
    const glm::vec3 onFloor(2, 0, 3);
    const glm::vec3 screen = cam->WorldToScreenPoint(onFloor);
    const Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The distance down the ray to its point closest to onFloor; that point equals onFloor only if
    // the ray really passes through it.
    const float along = glm::dot(onFloor - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), onFloor);
    // Measured along the camera's forward axis, because a slanted ray travels further than
    // nearClipPlane to reach the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - cam->transform().position(), cam->transform().forward()),
                cam->nearClipPlane, 1e-4f)
        << "starts on the near plane";
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("ui", "");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    (void)untagged;
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "first again is now the later one enabled";
    second->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // second is still inactive, so no camera qualifies once this tag changes; the new tag counts
    // without first being enabled again.
    first->sceneObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

}  // namespace camera_test
