/*
 * Flies pooled objects through the world and across the interface, frame by frame, and checks
 * their path, their single arrival callback and their return to the pool. A flight starts from an
 * inactive template: Create hands out a separate instance, Step advances it, and at the end the
 * instance is deactivated and free for the next Create. The interface tests add a canvas and a
 * template with an image and a label, to show that the instance uses its own parts.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "EconomyFixture.h"
#include "economy/FlyingObject.h"
#include "economy/FlyingResourceWithText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace bistro::economy::test {
namespace flying_object_test {
namespace {

using platform::AnimationCurve;
using platform::Ref;

// Positions come out of curve and rotation arithmetic, so each component may differ by up to 1e-4.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class FlyingObjectTest : public EconomyTest {
protected:
    // The object is deactivated before the component is added, so the template itself is never
    // active with it.
    template <class T, class F>
    T* MakeTemplate(const char* name, F configure) {
        platform::SceneObject* o = scene.CreateObject(name);
        o->SetActive(false);
        return o->AddComponentWith<T>(configure);
    }
};

TEST_F(FlyingObjectTest, WorldFlightArcsToItsEndThenCallsBackAndReturnsToItsPool) {
    auto* model = MakeTemplate<FlyingObject>("Coin", [](FlyingObject& f) {
        // At 0.0625 s a frame this is four frames, which is why Step(2) below lands exactly half
        // way.
        f.duration = 0.25f;
        f.heightCurve = AnimationCurve::Constant(0, 1, 1);
        f.heightMultiplier = 2.0f;
        f.heightOffsetAngleRange = {90.0f,
                                    90.0f};  // the arc leans a quarter turn about the flight line
        f.scaleCurve = AnimationCurve::Linear(0, 1, 1, 0);
    });
    Step();
    int reached = 0;
    FlyingObject* f = FlyingObject::Create(model, {0, 0, 0}, {8, 0, 0}, [&] { ++reached; });
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f, model);
    // World up turned 90 degrees about +x is +z.
    EXPECT_TRUE(Near(f->transform().position(), glm::vec3(0, 0, 2)));

    Step(2);  // half way
    EXPECT_TRUE(Near(f->transform().position(), glm::vec3(4, 0, 2)));
    EXPECT_NEAR(f->transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(reached, 0);
    Step();
    EXPECT_EQ(reached, 0);
    Step();
    EXPECT_EQ(reached, 1);
    // The height curve stays at 1, so the offset of 1 * 2 along +z remains at the end; the object
    // stops at (8, 0, 2), not at the bare end point.
    EXPECT_TRUE(Near(f->transform().position(), glm::vec3(8, 0, 2)));
    EXPECT_FALSE(f->sceneObject().activeSelf());
    EXPECT_TRUE(f->IsFree());
    Step(3);
    EXPECT_EQ(reached, 1) << "called back once";

    // Reused from the pool, with the new callback only.
    int second = 0;
    // The freed instance is handed out again, so a pointer kept from an earlier flight now names
    // the new one.
    FlyingObject* again = FlyingObject::Create(model, {0, 0, 0}, {0, 0, 4}, [&] { ++second; });
    EXPECT_EQ(again, f);
    Step(4);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(reached, 1);
}

class FlyingResourceTest : public FlyingObjectTest {
protected:
    FlyingResourceTest() {
        canvas = scene.CreateObject("Canvas");
        canvas->tag = "UICanvas";
        // One child is already on the canvas, so sibling index 1 later proves that the icon was
        // put last.
        scene.CreateObject("counter")->transform().SetParent(&canvas->transform(), false);

        platform::SceneObject* o = scene.CreateObject("FlyingCash");
        o->SetActive(false);
        o->AddComponent<platform::RectTransform>();
        auto* image = o->AddComponent<platform::Image>();
        auto* label = o->AddComponent<platform::Text>();
        icon = o->AddComponentWith<FlyingResourceWithText>([&](FlyingResourceWithText& f) {
            f.duration = 0.25f;
            // Both references point at parts of the template; an instance must have them
            // redirected to its own copies, or it would change the template's picture and text.
            f.icon = Ref<platform::Image>(image);
            f.text = Ref<platform::Text>(label);
            // Overshoots: at t = 0.5 it asks for twice the way.
            f.flyCurve = AnimationCurve::Linear(0, 0, 0.5f, 1);
            f.flyCurve.AddKey({1.0f, 2.0f, 0.0f, 0.0f});
        });
    }

    platform::SceneObject* canvas = nullptr;
    FlyingResourceWithText* icon = nullptr;
};

TEST_F(FlyingResourceTest, FliesOnTopOfTheInterfaceAndNeverPassesTheTarget) {
    Step();
    int reached = 0;
    const glm::vec3 target(0.9f, 0.8f, 0.0f);
    FlyingResourceWithText* f = FlyingResourceWithText::Create(
        icon, cash, "+120", ViewportPoint{{0.1f, 0.1f, 0.0f}}, target, [&] { ++reached; });
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->transform().parent(), &canvas->transform());
    EXPECT_EQ(f->transform().GetSiblingIndex(), 1) << "drawn over the counters";
    EXPECT_EQ(f->Icon(), "cashIcon");
    EXPECT_EQ(&f->icon->sceneObject(), &f->sceneObject()) << "the instance's own image";
    EXPECT_EQ(icon->Icon(), "") << "the template is left as it was";
    EXPECT_EQ(f->text->text, "+120");
    EXPECT_EQ(&f->text->sceneObject(), &f->sceneObject());
    EXPECT_TRUE(Near(f->ViewportPosition(), glm::vec3(0.1f, 0.1f, 0.0f)));

    Step();  // a quarter of the time, half of the way along the curve
    // The path is a quadratic Bezier. The curve gives 0.5 at t = 0.25, so the weights are 0.5² =
    // 0.25 for the start, 2 * 0.5 * 0.5 = 0.5 for the control point and 0.25 for the target.
    const glm::vec3 start(0.1f, 0.1f, 0.0f);
    const glm::vec3 control = start + FlyingObjectUI::kControlOffset;
    const glm::vec3 half = 0.25f * start + 0.5f * control + 0.25f * target;
    EXPECT_TRUE(Near(f->ViewportPosition(), half));
    // From t = 0.5 on the curve gives 1 or more. The icon waits at the target until the full
    // duration has passed, and only one callback is counted.
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_TRUE(Near(f->ViewportPosition(), target)) << "clamped at the target, frame " << i;
    }
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(f->sceneObject().activeSelf());
}

}  // namespace
}  // namespace flying_object_test
}  // namespace bistro::economy::test
