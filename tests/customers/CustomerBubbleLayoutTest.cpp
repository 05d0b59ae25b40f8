// Customers' bubbles on the screen: a count sits beside the icon on a wide backing, a lone
// icon sits centred on a narrow one, and bubbles that would cover each other are lifted
// apart along the camera's up while one with room stays over its head.
#include <gtest/gtest.h>

#include <vector>

#include "customers/CustomerBubbleLayout.h"
#include "customers/CustomerPopup.h"
#include "customers/CustomersClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/visual/Camera.h"

namespace customer_bubble_layout_test {

using namespace bistro;
using namespace bistro::platform;
using customers::CustomerBubbleLayout;
using customers::CustomerPopup;

namespace {

// Members are built in declaration order, so the scene exists before the camera and the layout are
// added to it. Tests place customers with Head, call Arrange by hand and compare the bubbles as
// screen rectangles.
struct CustomerBubbleLayoutTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    Camera* camera = [this] {
        SceneObject* o = scene.CreateObject("camera");
        o->tag = Camera::kMainCameraTag;
        // From (0, 10, -10) a forward of (0, -10, 10) points at the origin, 45 degrees down, so
        // heads in a close line along z have bubbles that overlap on the screen.
        o->transform().SetPosition({0, 10, -10});
        o->transform().SetForward(glm::vec3(0, -10, 10));
        return o->AddComponent<Camera>();
    }();
    CustomerBubbleLayout* layout =
        scene.CreateObject("layout")->AddComponent<CustomerBubbleLayout>();

    CustomerBubbleLayoutTest() { customers::RegisterCustomersClasses(); }

    // A head at `at` with a bubble 2.3 m above it, shown with a count.
    CustomerPopup* Head(glm::vec3 at, const std::string& text = "0/1") {
        // Builds root, popup and content in a chain, with backing, icon and count under the
        // content. A lift moves the content, so the popup's own position still marks where the
        // bubble belongs.
        SceneObject* root = scene.CreateObject("Customer");
        root->transform().SetPosition(at);
        SceneObject* popupObject = Child(root, "Popup", {0, 2.3f, 0});
        SceneObject* content = Child(popupObject, "Bubble", {});
        SceneObject* backing = Child(content, "Backing", {});
        backing->transform().SetLocalScale(glm::vec3(1.3f));
        backing->AddComponent<Image>();
        auto* icon = Child(content, "Icon", {})->AddComponent<Image>();
        auto* label = Child(content, "Count", {0.27f, 0, 0})->AddComponent<Text>();
        auto* popup = popupObject->AddComponentWith<CustomerPopup>([&](CustomerPopup& p) {
            p.content = Ref<SceneObject>(content);
            p.icon = Ref<Image>(icon);
            p.text = Ref<Text>(label);
            p.backing = Ref<SceneObject>(backing);
            p.iconShift = 0.3f;
        });
        popup->Show("icon_burger", text);
        return popup;
    }
    SceneObject* Child(SceneObject* parent, const char* name, glm::vec3 local) {
        SceneObject* o = scene.CreateObject(name);
        // Parented before the local position is set, so `local` is measured from the parent.
        o->transform().SetParent(&parent->transform(), false);
        o->transform().SetLocalPosition(local);
        return o;
    }

    struct Rect {
        glm::vec2 min, max;
    };
    // Projects two opposite corners of the backing, taken from its centre by half of BubbleSize
    // along the camera's right and up. The backing sits under the content, so a lift shows in the
    // result. min and max put the corners in order whichever way the screen axes run.
    Rect OnScreen(const CustomerPopup* p) const {
        const glm::vec3 c = p->backing->transform().position();
        const glm::vec2 half = p->BubbleSize() * 0.5f;
        const glm::vec3 r = camera->transform().right() * half.x;
        const glm::vec3 u = camera->transform().up() * half.y;
        const glm::vec3 a = camera->WorldToScreenPoint(c - r - u);
        const glm::vec3 b = camera->WorldToScreenPoint(c + r + u);
        return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    }
    // The comparisons are strict: rectangles that only touch do not overlap, so x spans of 0 to 10
    // and 10 to 20 count as apart.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(CustomerBubbleLayoutTest, ACountSitsBesideTheIconAndALoneIconSitsCentred) {
    CustomerPopup* p = Head({0, 0, 0});
    EXPECT_FLOAT_EQ(p->icon->transform().localPosition().x, -0.3f);
    const float wide = p->BubbleSize().x;
    EXPECT_NEAR(wide, 1.3f * CustomerPopup::kBackingWidthShare, 1e-5f);
    // Showing the same popup again with an empty text must undo the first layout: the icon returns
    // from -0.3 to 0 and the backing narrows.
    p->Show("icon_seat", "");
    EXPECT_FLOAT_EQ(p->icon->transform().localPosition().x, 0.0f);
    EXPECT_NEAR(p->BubbleSize().x, CustomerPopup::kNarrowShare * wide, 1e-5f)
        << "no count: a narrow backing";
    EXPECT_FALSE(p->text->sceneObject().activeSelf());
}

TEST_F(CustomerBubbleLayoutTest, BubblesThatWouldCoverEachOtherAreLiftedApart) {
    // A queue running toward the camera, 0.5 m apart, and one customer far to the side.
    std::vector<CustomerPopup*> queue;
    queue.reserve(4);
    // Heads at z 0, -0.5, -1 and -1.5.
    for (int i = 0; i < 4; ++i) queue.push_back(Head({0, 0, -0.5f * static_cast<float>(i)}));
    CustomerPopup* alone = Head({8, 0, 0});
    ASSERT_TRUE(Overlap(OnScreen(queue[0]), OnScreen(queue[1]))) << "the case needs covering";

    layout->Arrange();
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (std::size_t j = i + 1; j < queue.size(); ++j)
            EXPECT_FALSE(Overlap(OnScreen(queue[i]), OnScreen(queue[j]))) << i << " and " << j;
    // The content starts at a zero offset from the popup, so this difference is the whole lift. A
    // zero cross product with the camera's up means it has no sideways part.
    const glm::vec3 lift =
        queue[0]->content->transform().position() - queue[0]->transform().position();
    EXPECT_NEAR(glm::length(glm::cross(lift, camera->transform().up())), 0.0f, 1e-4f)
        << "lifted along the camera's up";
    EXPECT_EQ(alone->content->transform().position(), alone->transform().position())
        << "a bubble with room stays over its head";

    // The queue walks apart: the next layout puts every bubble back over its head.
    for (std::size_t i = 0; i < queue.size(); ++i)
        queue[i]->transform().parent()->SetPosition({3.0f * static_cast<float>(i), 0, 0});
    // The roots now stand 3 m apart and the popups moved with them. A second Arrange must work
    // from the heads again, without keeping the lifts of the first.
    layout->Arrange();
    for (CustomerPopup* p : queue)
        EXPECT_EQ(p->content->transform().position(), p->transform().position());
}

}  // namespace
}  // namespace customer_bubble_layout_test
