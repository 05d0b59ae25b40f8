/*
 * Steps the lerpers through whole application frames of a quarter second and compares the value on
 * the target after each one. An animation is started from inside a frame's Update, and that same
 * frame already applies progress 0, so the value first moves in the frame after. The tests pin
 * down one rule above all: a step that would take the value farther from the goal than it is now
 * leaves it alone, whoever wrote the current value. The last test needs no application and reads a
 * lerper's fields from JSON instead.
 */
#include <gtest/gtest.h>

#include "frame/animation/AnchoredPositionLerper.h"
#include "frame/animation/ColorLerper.h"
#include "frame/animation/LerperManager.h"
#include "frame/animation/ScaleLerper.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "platform/core/Application.h"
#include "support/NoRefsContext.h"

namespace lerper_test {

using namespace bistro;

using namespace bistro::platform;
namespace lerp = bistro::VelmoAssets::Lerper;

namespace {

// A quarter is exact in binary, so the steps add up to exactly 1 and the scales can be compared
// with ==. A one-second run ends four frames after the one that starts it.
constexpr float kStep = 0.25f;

// Runs a call from inside a frame's Update, where designers' buttons and events call in.
class Invoker : public Component {
public:
    std::function<void()> pending;
    void Update() override {
        // The call is taken out of the field before it runs, so it runs in one frame only, and a
        // call that sets a new one is not wiped afterwards.
        if (auto f = std::exchange(pending, nullptr)) f();
    }
};

struct LerperTest : ::testing::Test {
    Application app;
    // The scene and the invoker are built from app, so they have to stay declared after it.
    Scene& scene = app.CreateScene("t");
    Invoker* invoker = scene.CreateObject("invoker")->AddComponent<Invoker>();
    // Null until MakeScaleLerper has run; Scale and Track read through it, so a test calls that
    // first.
    SceneObject* box = nullptr;

    // One frame in which `f` is called.
    void InFrame(std::function<void()> f) {
        invoker->pending = std::move(f);
        app.Frame(kStep);
    }

    // Reference scale (2, 2, 2); ends at 1x and 1.5x; one second each way.
    lerp::ScaleLerper* MakeScaleLerper() {
        box = scene.CreateObject("box");
        box->transform().SetLocalScale(glm::vec3(2.0f));
        auto* l = box->AddComponent<lerp::ScaleLerper>();
        l->target = Ref<SceneObject>(box);
        l->firstValueModifier = 1.0f;
        l->secondValueModifier = 1.5f;
        app.Frame(kStep);  // first activation captures the reference
        return l;
    }
    float Scale() const { return box->transform().localScale().x; }
    // Scale after each of n frames.
    std::vector<float> Track(int n) {
        // The starting frame belongs to InFrame, so the first entry is already one step into the
        // animation.
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            app.Frame(kStep);
            out.push_back(Scale());
        }
        return out;
    }
};

TEST_F(LerperTest, ScaleLerperRunsBetweenModifiersTimesReference) {
    lerp::ScaleLerper* l = MakeScaleLerper();
    EXPECT_EQ(l->referenceValue, glm::vec3(2.0f));
    InFrame([=] { l->AnimateToSecondValue(); });
    EXPECT_EQ(Scale(), 2.0f) << "the first step is at progress 0";
    // The ends are 1 x 2 = 2 and 1.5 x 2 = 3, so each quarter of progress adds 0.25.
    EXPECT_EQ(Track(4), (std::vector<float>{2.25f, 2.5f, 2.75f, 3.0f}));
    EXPECT_EQ(box->transform().localScale(), glm::vec3(3.0f));
    EXPECT_FALSE(l->IsAnimating());
    InFrame([=] { l->AnimateToFirstValue(); });
    EXPECT_EQ(Track(4), (std::vector<float>{2.75f, 2.5f, 2.25f, 2.0f}));
}

TEST_F(LerperTest, CurveDippingBelowZeroHoldsTheValueUntilItRises) {
    lerp::ScaleLerper* l = MakeScaleLerper();
    // Progress -0.25 would give 1.75, farther from 3 than the current 2, so nothing is written.
    // Only at 0.25 does the result, 2.25, come nearer than 2.
    l->toSecondValueCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, -0.5f, 0, 0}, {1, 1, 0, 0}});
    InFrame([=] { l->AnimateToSecondValue(); });
    // Progress -0.25, -0.5, 0.25 (halfway up from the dip), 1.
    EXPECT_EQ(Track(4), (std::vector<float>{2.0f, 2.0f, 2.25f, 3.0f}));
}

TEST_F(LerperTest, OvershootingCurveNeverMovesTheValueAwayFromTheGoal) {
    lerp::ScaleLerper* l = MakeScaleLerper();
    // Past the goal at a quarter, back to a half at a half, then up to the goal again.
    l->toSecondValueCurve =
        AnimationCurve({{0, 0, 0, 0}, {0.25f, 1.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 1, 0, 0}});
    InFrame([=] { l->AnimateToSecondValue(); });
    // The run starts at 2, one away from the goal of 3. The curve gives 3.5 at a quarter and 2.5
    // at a half, both 0.5 away, so equal distances have to pass. The last four of the eight frames
    // lie past the end and must stay on the goal.
    float previousDistance = 1.0f;
    for (float s : Track(8)) {
        const float distance = std::abs(3.0f - s);
        EXPECT_LE(distance, previousDistance);
        previousDistance = distance;
    }
    EXPECT_EQ(Scale(), 3.0f);
}

TEST_F(LerperTest, ReversingMidWayHoldsUntilTheNewProgressPassesTheValue) {
    lerp::ScaleLerper* l = MakeScaleLerper();
    InFrame([=] { l->AnimateToSecondValue(); });
    Track(4);
    InFrame([=] { l->AnimateToFirstValue(); });
    Track(2);
    ASSERT_EQ(Scale(), 2.5f);
    InFrame([=] { l->AnimateToSecondValue(); });  // from 2 to 3: 2.25 is farther from 3 than 2.5
    EXPECT_EQ(Scale(), 2.5f);
    // The new run starts again at progress 0 and computes 2, 2.25, 2.5, 2.75 and 3. Nothing
    // changes until it passes the 2.5 left by the interrupted run, so there is no jump back.
    EXPECT_EQ(Track(4), (std::vector<float>{2.5f, 2.5f, 2.75f, 3.0f}));
}

TEST_F(LerperTest, AnotherWriterNearerTheGoalIsNotPulledBack) {
    lerp::ScaleLerper* l = MakeScaleLerper();
    InFrame([=] { l->AnimateToSecondValue(); });
    // Written between frames, as other code might do it. The next steps compute 2.25, 2.5 and
    // 2.75, all farther from 3 than 2.9, so only the final step writes.
    box->transform().SetLocalScale(glm::vec3(2.9f));
    EXPECT_EQ(Track(3), (std::vector<float>{2.9f, 2.9f, 2.9f}));
    EXPECT_EQ(Track(1), (std::vector<float>{3.0f}));
}

TEST_F(LerperTest, AnchoredPositionAddsModifiersToTheReference) {
    SceneObject* o = scene.CreateObject("label");
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchoredPosition = {10, 20};
    auto* l = o->AddComponent<lerp::AnchoredPositionLerper>();
    l->target = Ref<RectTransform>(rect);
    l->firstValueModifier = {0, 0};
    l->secondValueModifier = {100, -20};
    // Half a second is two steps, so the checks below see the midpoint and then the end.
    l->toSecondValueDuration = 0.5f;
    // The reference (10, 20) is captured here, before the animation starts. The modifiers are
    // added to it, which makes the goal (110, 0) and the midpoint (60, 10).
    app.Frame(kStep);
    InFrame([=] { l->AnimateToSecondValue(); });
    app.Frame(kStep);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(60, 10));
    app.Frame(kStep);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(110, 0));
}

TEST_F(LerperTest, ColorLerperAnimatesTheMaterialBetweenAbsoluteColours) {
    SceneObject* o = scene.CreateObject("lamp");
    auto* r = o->AddComponent<Renderer>();
    r->material.color = {0.5f, 0.5f, 0.5f, 1.0f};
    auto* l = o->AddComponent<lerp::ColorLerper>();
    l->target = Ref<Renderer>(r);
    // These are the end colours themselves, with no reference involved, and alpha is animated with
    // the rest: 1, then 0.5, then 0.
    l->firstValueModifier = {1, 0, 0, 1};
    l->secondValueModifier = {0, 0, 1, 0};
    l->toSecondValueDuration = 0.5f;
    app.Frame(kStep);
    InFrame([=] { l->AnimateToSecondValue(); });
    EXPECT_EQ(r->material.color, (Color{1, 0, 0, 1}))
        << "starts from the first colour, not the current one";
    app.Frame(kStep);
    EXPECT_EQ(r->material.color, (Color{0.5f, 0, 0.5f, 0.5f}));
    app.Frame(kStep);
    EXPECT_EQ(r->material.color, (Color{0, 0, 1, 0}));
    // Distance is judged on hue, saturation and value: red to blue is 2/3 of the hue wheel.
    EXPECT_NEAR(l->GetDistance({1, 0, 0, 1}, {0, 0, 1, 1}), (2.0f / 3) * (2.0f / 3), 1e-6f);
    // The two differ in alpha alone, which does not count towards the distance.
    EXPECT_FLOAT_EQ(l->GetDistance({1, 0, 0, 1}, {1, 0, 0, 0}), 0.0f);
}

TEST_F(LerperTest, ManagerDrivesEveryAnimatorOnItsObject) {
    SceneObject* o = scene.CreateObject("group");
    // Kept inactive until all components are on it, so the manager finds both lerpers when the
    // object is activated. Nothing here fills its list by hand.
    o->SetActive(false);
    auto* a = o->AddComponent<lerp::ScaleLerper>();
    a->target = Ref<SceneObject>(o);
    // Only the second modifiers are set in this test; the way back to scale 1 and position (0, 0)
    // relies on the defaults of the first ones.
    a->secondValueModifier = 2.0f;
    auto* rect = o->AddComponent<RectTransform>();
    auto* b = o->AddComponent<lerp::AnchoredPositionLerper>();
    b->target = Ref<RectTransform>(rect);
    b->secondValueModifier = {4, 0};
    auto* m = o->AddComponent<lerp::LerperManager>();
    o->SetActive(true);
    ASSERT_EQ(m->lerpers.size(), 2u);
    app.Frame(kStep);
    InFrame([=] { m->AnimateToSecondValue(); });
    for (int i = 0; i < 4; ++i) app.Frame(kStep);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(4, 0));
    InFrame([=] { m->AnimateToFirstValue(); });
    for (int i = 0; i < 4; ++i) app.Frame(kStep);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0, 0));
}

// Designer data reaches the curve fields through the class description.
TEST(LerperDataTest, CurvesAndDurationsReadFromDescribedFields) {
    // The class is looked up by name below, so it has to be registered first.
    frame::RegisterFrameSchedulingClasses();
    const ClassInfo* info = ClassRegistry::Global().Find("ScaleLerper");
    ASSERT_NE(info, nullptr);
    lerp::ScaleLerper l;
    bistro::test::NoRefsContext ctx("lerper.json");
    const Json j = Json::parse(R"({"toFirstValueCurve": "easeInOut",
                                   "toSecondValueCurve": [[0, 0], [0.5, 1], [1, 0]],
                                   "toSecondValueDuration": 0.3, "secondValueModifier": 1.2})");
    ASSERT_TRUE(info->ReadFields(&l, j, ctx, "/components/0")) << ctx.errors().front();
    // The preset eases as 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(l.toFirstValueCurve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(l.toSecondValueCurve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(l.toSecondValueDuration, 0.3f);
    EXPECT_FLOAT_EQ(l.secondValueModifier, 1.2f);

    // A fresh context, so that the count below covers this one failing read.
    bistro::test::NoRefsContext bad("lerper.json");
    EXPECT_FALSE(
        info->ReadFields(&l, Json::parse(R"({"toFirstValueCurve": "wobbly"})"), bad, "/c"));
    ASSERT_EQ(bad.errors().size(), 1u);
    EXPECT_NE(bad.errors()[0].find("lerper.json: /c/toFirstValueCurve: unknown curve preset"),
              std::string::npos)
        << bad.errors()[0];
}

}  // namespace

}  // namespace lerper_test
