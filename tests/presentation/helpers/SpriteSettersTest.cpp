/*
 * Builds small scenes by hand and steps them frame by frame to check two sprite components, one
 * that puts an item's icon into an image and one that scales an object to a target size, along
 * with a helper that shows toasts. Components are configured in the callback given to
 * AddComponentWith, so their fields are already set when their activation code runs. A check made
 * before the first app.Frame sees only what happened while adding, and a check after it also sees
 * what first activation did. Each test gets its own application and scene.
 */
#include <gtest/gtest.h>

#include "items/ItemInfo.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/sdk/Toast.h"
#include "platform/ui/Image.h"
#include "platform/visual/SpriteRenderer.h"
#include "presentation/helpers/ImageSpriteSetter_ItemInfoIcon.h"
#include "presentation/helpers/SpriteRendererScaleSetter.h"
#include "presentation/helpers/ToastHelper.h"

namespace sprite_setters_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

struct SpriteSettersTest : ::testing::Test {
    Application app;
    // Initialised from app, so app has to stay declared above it; members are built in declaration
    // order.
    Scene& scene = app.CreateScene("t");
};

TEST_F(SpriteSettersTest, ItemIconIsSetAtTheChosenMoments) {
    auto& tomato = app.assets().Create<items::ItemInfo>("Tomato");
    tomato.icon = "tomato";
    struct Case {
        const char* name;
        bool onCreated, onFirstActivated, onEnabled;
        const char* afterAdd;       // before any frame
        const char* afterFrame;     // once first activated
        const char* afterReenable;  // after the image was cleared and the object re-enabled
    };
    // In the default row the image is still empty after adding, gets "tomato" in the first frame
    // and stays empty after re-enabling, because first activation happens once. Only the enabled
    // row fills the image a second time.
    for (const Case& c : {Case{"default", false, true, false, "", "tomato", ""},
                          Case{"created", true, false, false, "tomato", "tomato", ""},
                          Case{"enabled", false, false, true, "tomato", "tomato", "tomato"},
                          Case{"never", false, false, false, "", "", ""}}) {
        SceneObject* o = scene.CreateObject(c.name);
        Image* image = o->AddComponent<Image>();
        o->AddComponentWith<ImageSpriteSetter_ItemInfoIcon>([&](ImageSpriteSetter_ItemInfoIcon& s) {
            s.setOnCreated = c.onCreated;
            s.setOnFirstActivated = c.onFirstActivated;
            s.setOnEnabled = c.onEnabled;
            s.image = Ref<Image>(image);
            s.itemInfo = &tomato;
        });
        EXPECT_EQ(image->sprite, c.afterAdd) << c.name;
        app.Frame(0.02f);
        EXPECT_EQ(image->sprite, c.afterFrame) << c.name;
        // Without this the icon from the first frame would remain, and the last check could not
        // tell a new write from an old one.
        image->sprite.clear();
        o->SetActive(false);
        o->SetActive(true);
        app.Frame(0.02f);
        EXPECT_EQ(image->sprite, c.afterReenable) << c.name;
    }

    // Without an item kind the image shows no sprite.
    SceneObject* o = scene.CreateObject("none");
    // Starting from "old" makes the empty result below proof that the setter wrote it.
    Image* image = o->AddComponentWith<Image>([](Image& i) { i.sprite = "old"; });
    o->AddComponentWith<ImageSpriteSetter_ItemInfoIcon>(
        [&](ImageSpriteSetter_ItemInfoIcon& s) { s.image = Ref<Image>(image); });
    app.Frame(0.02f);
    EXPECT_EQ(image->sprite, "");
}

// The object's own setup, which picks a wide sprite when first activated.
class WideSpriteOnStart : public Component {
public:
    void OnFirstActivated() override { GetComponent<SpriteRenderer>()->size = {3.0f, 1.0f}; }
};

TEST_F(SpriteSettersTest, ScaleIsSetOneFrameAfterActivationFromTheLargestSide) {
    SceneObject* o = scene.CreateObject("icon");
    // A starting scale other than 1 shows that the setter multiplies the present scale instead of
    // replacing it.
    o->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* sprite = o->AddComponentWith<SpriteRenderer>([](SpriteRenderer& s) {
        s.sprite = "square";
        s.size = {1.0f, 1.0f};
    });
    // Added before the setup, so that measuring at once would see the square sprite.
    o->AddComponentWith<SpriteRendererScaleSetter>([&](SpriteRendererScaleSetter& s) {
        s.targetScale = 1.5f;
        s.spriteRenderer = Ref<SpriteRenderer>(sprite);
    });
    o->AddComponent<WideSpriteOnStart>();
    EXPECT_EQ(o->transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f)) << "scaled at activation";

    app.Frame(0.02f);
    const glm::vec3 scale = o->transform().localScale();
    EXPECT_NEAR(scale.x, 0.5f, 1e-5f);  // 3 wide x 2 scale x 0.25 = 1.5
    EXPECT_NEAR(scale.y, 0.5f, 1e-5f);
    EXPECT_NEAR(scale.z, 0.25f, 1e-5f);
    EXPECT_NEAR(sprite->bounds().size.x, 1.5f, 1e-5f);

    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    EXPECT_NEAR(o->transform().localScale().x, 0.5f, 1e-5f) << "scaled again without activation";
    // Each activation measures again; an unchanged sprite keeps its size.
    o->SetActive(false);
    o->SetActive(true);
    // The sprite now measures 1.5, so the factor is 1.5 / 1.5 = 1 and the size holds.
    app.Frame(0.02f);
    EXPECT_NEAR(sprite->bounds().size.x, 1.5f, 1e-5f);
}

TEST_F(SpriteSettersTest, ToastHelperShowsThroughThePlatformToast) {
    auto recording = std::make_unique<RecordingToast>();
    // Taken before the move below, which hands the recorder over and leaves the unique_ptr null.
    RecordingToast* toast = recording.get();
    Toast::Set(app, std::move(recording));
    auto& helper = app.assets().Create<ToastHelper>("Toast");
    helper.TryShow("Link copied");
    helper.TryShow("");
    // One entry for two calls: the empty message is dropped before it reaches the toast.
    EXPECT_EQ(toast->messages(), std::vector<std::string>{"Link copied"});
}

}  // namespace

}  // namespace sprite_setters_test
