// The follow camera backs off until the open part of the kitchen row fits the view's width, as
// far as the room allows, and leans the view to keep the row in sight.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/cameras/CameraFollow.h"
#include "characters/cameras/KitchenRowFraming.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/visual/Camera.h"

namespace kitchen_row_framing_test {

using namespace bistro;
using namespace bistro::platform;
using characters::CameraFollow;
using characters::KitchenRowFraming;

namespace {

constexpr float kDt = 1.0f / 30.0f;

struct KitchenRowFramingTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* cook = scene.CreateObject("cook");
    SceneObject* rig = scene.CreateObject("rig");
    Camera* cam = rig->AddComponent<Camera>();
    std::vector<SceneObject*> pieces;
    CameraFollow* follow = nullptr;
    KitchenRowFraming* framing = nullptr;

    void Build(std::initializer_list<float> xs) {
        for (float x : xs) {
            SceneObject* p = scene.CreateObject("piece");
            p->transform().SetPosition({x, 0, 3});
            pieces.push_back(p);
        }
        follow = rig->AddComponentWith<CameraFollow>([&](CameraFollow& f) {
            f.cameras = {cam};
            f.startZoomedOutAtStart = false;
            f.SmoothTime = 0.1f;
            f.defaultProperties.positionOffset = {0, 10, -10};
            f.defaultProperties.rotation = {45, 0, 0};
            f.defaultProperties.fov = 40.0f;
        });
        follow->SetTarget(&cook->transform());
        framing = rig->AddComponentWith<KitchenRowFraming>([&](KitchenRowFraming& k) {
            for (SceneObject* p : pieces) k.row.emplace_back(p);
            k.margin = 1.0f;
            k.minWidth = 10.0f;
            k.maxWidth = 20.0f;
        });
    }
    // Metres of floor across the view at the cook, where the rig has settled.
    float WidthAtCook() {
        for (int i = 0; i < 90; ++i) app.Frame(kDt);
        const float d = glm::distance(rig->transform().position(), cook->transform().position());
        return 2.0f * d * std::tan(glm::radians(cam->fieldOfView) * 0.5f) * cam->aspect();
    }
};

TEST_F(KitchenRowFramingTest, TheOpenPiecesSetTheWidthWithinItsLimits) {
    Build({-9.0f, -7.0f, 5.0f, 30.0f});
    pieces[2]->SetActive(false);
    pieces[3]->SetActive(false);
    EXPECT_FLOAT_EQ(framing->WantedWidth(), 10.0f) << "a short row keeps the closest view";
    EXPECT_NEAR(WidthAtCook(), 10.0f, 0.3f) << "the designed framing shows less: backed off";

    pieces[2]->SetActive(true);  // the row now spans -9..5 and a metre either side
    EXPECT_FLOAT_EQ(framing->WantedWidth(), 16.0f);
    EXPECT_NEAR(WidthAtCook(), 16.0f, 0.3f);

    pieces[3]->SetActive(true);
    EXPECT_FLOAT_EQ(framing->WantedWidth(), 20.0f) << "never further back than the most";
    EXPECT_NEAR(WidthAtCook(), 20.0f, 0.3f);
}

TEST_F(KitchenRowFramingTest, AWideScreenThatShowsTheRowAlreadyKeepsTheDesignedFraming) {
    Screen::Of(app).SetSize(1920, 1080);
    Build({-9.0f, 5.0f});
    WidthAtCook();
    EXPECT_FLOAT_EQ(follow->Zoom(), 1.0f);
}

TEST_F(KitchenRowFramingTest, TheViewLeansToKeepTheRowInSightAsFarAsTheCookStaysClearOfTheEdges) {
    // A short row at the left, the view 10 m across: half 5, the cook kept 2 m inside.
    struct Case {
        float cookX, lo, hi, lean;
    };
    for (const Case& c : {Case{-3.0f, -10.0f, -6.0f, -2.0f},  // whole row in view, cook clear
                          Case{0.0f, -10.0f, -6.0f, -3.0f},   // cook at the right margin
                          Case{-8.0f, -10.0f, -6.0f, 0.0f},   // already in view round the cook
                          Case{0.0f, -20.0f, 20.0f, 0.0f},    // a longer row: the cook's part
                          Case{18.0f, -20.0f, 20.0f, -3.0f}}) {
        EXPECT_FLOAT_EQ(KitchenRowFraming::LeanFor(c.cookX, c.lo, c.hi, 5.0f, 2.0f), c.lean)
            << "cook at " << c.cookX << ", row " << c.lo << ".." << c.hi;
    }

    Build({-9.0f, -7.0f});
    cook->transform().SetPosition({-3.0f, 0.0f, 0.0f});
    WidthAtCook();
    EXPECT_NEAR(follow->Lean(), -2.0f, 1e-3f) << "the row -10..-6 fits with the cook 2 m clear";
    EXPECT_NEAR(rig->transform().position().x, -5.0f, 0.05f);
}

TEST_F(KitchenRowFramingTest, TheRoomStopsTheBackingOff) {
    Build({-9.0f, 9.0f});
    follow->keepInBounds = true;
    follow->boundsMin = {-30.0f, -15.0f};
    follow->boundsMax = {30.0f, 15.0f};
    WidthAtCook();
    const float fits = follow->ZoomInBounds(follow->defaultProperties);
    ASSERT_GT(fits, 1.0f);
    EXPECT_FLOAT_EQ(follow->Zoom(), fits) << "a 20 m row would take the view past the room";
    EXPECT_LT(follow->Zoom(),
              KitchenRowFraming::ZoomFor(20.0f, follow->defaultProperties, 0.5625f));
}

}  // namespace

}  // namespace kitchen_row_framing_test
