/*
 * Sends simulated touches and mouse input to the input manager and checks the touch and drag
 * events it raises. A press sets the anchor and reports a touch; a drag begins once the pointer
 * leaves the dead zone and is then reported with a direction and a strength until the release.
 * Listeners must be subscribed before the frames whose events they record. The last test covers
 * the provider, which copies a template into a scene that survives loading and passes
 * subscriptions on to that copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/InputCamerasClasses.h"
#include "characters/input/InputManager.h"
#include "characters/input/InputProvider.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/ui/PointerOverInterface.h"

namespace input_manager_test {

using namespace bistro;
using namespace bistro::platform;
using characters::InputManager;
using characters::InputProvider;

namespace {

constexpr float kDt = 0.02f;
const glm::vec2 kAnchor(500, 900);

// One call of the drag event, kept in order of arrival so that tests can check both the number of
// reports and their content.
struct DragReport {
    glm::vec3 direction;
    float strength;
};

// Listens the way a component subscribing through the provider does.
class DragListener : public Component {
public:
    std::vector<DragReport> drags;
    std::vector<bool> touches;
    void OnDrag(glm::vec3 d, float s) { drags.push_back({d, s}); }
    void OnTouch(bool t) { touches.push_back(t); }
};

struct InputManagerTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    Pointer& pointer = Pointer::Of(app);
    DragListener* listener = scene.CreateObject("listener")->AddComponent<DragListener>();

    // The two drag limits are fractions of the smaller screen side. Both listeners are added
    // before any frame runs, so the first touch is already recorded.
    InputManager* Make(float dragMin, float dragMax, bool freeMove = false) {
        auto* m = scene.CreateObject("input")->AddComponentWith<InputManager>([&](InputManager& c) {
            c.dragMin = dragMin;
            c.dragMax = dragMax;
            c.freeMove = freeMove;
            c.handleFollowSpeed = 5.0f;
        });
        m->OnDragEvent.Add(listener, &DragListener::OnDrag);
        m->OnTouchEvent.Add(listener, &DragListener::OnTouch);
        return m;
    }
    void Step() { app.Frame(kDt); }
};

TEST_F(InputManagerTest, NothingInsideTheDeadZoneThenTheLastDirectionRepeats) {
    InputManager* m = Make(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(m->minDragRadius(), 108.0f) << "0.1 of the 1080-pixel smaller side";
    EXPECT_FLOAT_EQ(m->maxDragRadius(), 216.0f);

    pointer.PointerDown(0, kAnchor);
    Step();
    ASSERT_EQ(listener->touches, std::vector<bool>{true});
    // One pixel short of the 108-pixel minimum. The next move, to exactly 108, is enough to start
    // the drag.
    pointer.PointerMove(0, kAnchor + glm::vec2(107, 0));
    Step();
    EXPECT_TRUE(listener->drags.empty()) << "within the dead zone";
    EXPECT_FALSE(m->IsDragging());

    pointer.PointerMove(0, kAnchor + glm::vec2(108, 0));
    Step();
    ASSERT_EQ(listener->drags.size(), 1u);
    EXPECT_EQ(listener->drags[0].direction, glm::vec3(1, 0, 0));
    // Strength is the distance from the anchor over the maximum, 108 / 216 = 0.5. It does not
    // start from 0 at the edge of the dead zone.
    EXPECT_FLOAT_EQ(listener->drags[0].strength, 0.5f);

    pointer.PointerMove(0, kAnchor + glm::vec2(0, 1000));  // beyond the maximum: full strength
    Step();
    EXPECT_EQ(listener->drags.back().direction, glm::vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(listener->drags.back().strength, 1.0f);

    pointer.PointerMove(0, kAnchor);  // back on the anchor: still dragging, same direction
    Step();
    // The dead zone only delays the start of a drag. Once dragging, the anchor itself still gives
    // a report, with strength 0 and the last direction, because a zero offset has none of its own.
    ASSERT_EQ(listener->drags.size(), 3u);
    EXPECT_EQ(listener->drags.back().direction, glm::vec3(0, 0, 1));
    EXPECT_EQ(listener->drags.back().strength, 0.0f);
    EXPECT_EQ(m->HandlePos(), kAnchor);

    pointer.PointerUp(0, kAnchor);
    Step();
    EXPECT_FALSE(m->IsDragging());
    EXPECT_FALSE(m->isTouching());
    EXPECT_EQ(listener->touches, (std::vector<bool>{true, false}));
    // The release is reported as a touch only and adds no drag.
    EXPECT_EQ(listener->drags.size(), 3u);
}

TEST_F(InputManagerTest, AFreeAnchorTrailsTheFingerAtItsFollowSpeed) {
    InputManager* m = Make(0.0f, 0.1f, true);  // 108 px at most
    m->distanceSensitive = false;
    pointer.PointerDown(Pointer::kMouse, kAnchor);
    Step();
    // The finger is 308 pixels away and the anchor may trail by 108, so the anchor has 200 pixels
    // to cover.
    pointer.PointerMove(Pointer::kMouse, kAnchor + glm::vec2(308, 0));
    Step();
    // A tenth of the way (5 per second over 0.02 s) toward 108 px behind the finger.
    EXPECT_NEAR(m->CenterPos().x, kAnchor.x + 0.1f * 200.0f, 1e-3f);
    EXPECT_EQ(listener->drags.back().strength, 1.0f);
    // The remaining gap shrinks by a tenth each frame, so after 200 more frames practically
    // nothing of the 200 pixels is left and the anchor rests 108 pixels behind the finger.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_NEAR(m->CenterPos().x, kAnchor.x + 200.0f, 1e-2f);
}

TEST_F(InputManagerTest, APressOverTheInterfaceByPointerOrFirstTouchIsIgnored) {
    auto rects = std::make_unique<PointerOverRects>();
    rects->AddRect({0, 0}, {100, 100});
    PointerOverInterface::Set(app, std::move(rects));
    Make(0.0f, 0.1f);

    pointer.PointerDown(0, {50, 50});
    Step();
    EXPECT_TRUE(listener->touches.empty());
    pointer.PointerUp(0, {50, 50});
    Step();

    // The mouse presses off the interface while a finger lands on it: touch 0 refuses it.
    pointer.PointerDown(Pointer::kMouse, {600, 600});
    // Finger 3 is the only touch down, so it is the first touch whatever its id. Its place on the
    // interface blocks the mouse press made in the same frame.
    pointer.PointerDown(3, {50, 50});
    Step();
    EXPECT_TRUE(listener->touches.empty());
    pointer.PointerUp(3, {50, 50});
    pointer.PointerUp(Pointer::kMouse, {600, 600});
    Step();
    // The same mouse position is accepted now that no finger is down, so the earlier refusal came
    // from the finger and not from the mouse.
    pointer.PointerDown(Pointer::kMouse, {600, 600});
    Step();
    EXPECT_EQ(listener->touches, std::vector<bool>{true}) << "the finger has gone";
}

TEST(InputProviderTest, MakesASurvivingCopyOfTheTemplateAndForwardsSubscriptions) {
    characters::RegisterInputCamerasClasses();
    Application app;
    // Both scenes load empty, so a manager found after the change to B must have been carried over
    // from A.
    app.RegisterScene("A", [](Scene&) { return Status::Ok(); });
    app.RegisterScene("B", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("A"));
    auto* provider = &app.assets().Create<InputProvider>("Input");
    EXPECT_EQ(provider->Instance(), nullptr) << "no template, none in the scenes";

    SceneObject* t = app.activeScene()->CreateObject("template");
    t->SetActive(false);
    // The value 0.3 marks the copy: its maximum radius of 0.3 * 1080 = 324 pixels shows that it
    // took the template's fields.
    t->AddComponent<InputManager>()->dragMax = 0.3f;
    provider->inputManagerTemplate = t->GetComponent<InputManager>();
    InputManager* m = provider->Instance();
    ASSERT_NE(m, nullptr);
    // The copy is kept in the survivor scene, apart from scene A, and so is not removed when B is
    // loaded.
    EXPECT_TRUE(m->sceneObject().scene().isSurvivorScene());
    EXPECT_FLOAT_EQ(m->maxDragRadius(), 0.3f * 1080.0f);

    auto* listener = app.activeScene()->CreateObject("listener")->AddComponent<DragListener>();
    provider->SubscribeOnTouch(listener, &DragListener::OnTouch);
    provider->SubscribeOnDrag(listener, &DragListener::OnDrag);
    EXPECT_EQ(m->OnTouchEvent.ListenerCount(), 1u);
    EXPECT_EQ(m->OnDragEvent.ListenerCount(), 1u);
    // A subscription is removed by giving the same object and method again. The counts of 1
    // checked before show that there was something to remove.
    provider->UnsubscribeOnTouch(listener, &DragListener::OnTouch);
    provider->UnsubscribeOnDrag(listener, &DragListener::OnDrag);
    EXPECT_FALSE(m->OnTouchEvent.HasListeners());
    EXPECT_FALSE(m->OnDragEvent.HasListeners());

    ASSERT_TRUE(app.LoadScene("B"));
    EXPECT_EQ(provider->Instance(), m) << "it survived the load";
}

}  // namespace

}  // namespace input_manager_test
