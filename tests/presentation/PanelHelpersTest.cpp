/*
 * Exercises the tab, text and joystick helpers on real scene objects and checks the state they
 * leave there. The tab and random-text tests work through clicks and through enabling and
 * disabling, so they run no frames. The text reveal and the joystick display progress with
 * app.Frame, so their results are read after a frame. Each test starts from a new application and
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "characters/input/DragInput.h"
#include "characters/input/JoystickDisplay.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/RandomTextSetter.h"
#include "presentation/TabManager.h"
#include "presentation/TextAnimation.h"

namespace panel_helpers_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

struct PanelHelpersTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
};

TEST_F(PanelHelpersTest, TabsShowOneContentAndMarkTheirButton) {
    std::vector<Ref<TabButton>> buttons;
    std::vector<Ref<SceneObject>> contents;
    for (int i = 0; i < 3; ++i) {
        SceneObject* b = scene.CreateObject("tab" + std::to_string(i));
        Image* image = b->AddComponent<Image>();
        buttons.emplace_back(b->AddComponentWith<TabButton>([&](TabButton& t) {
            t.image = Ref<Image>(image);
            t.spriteAnimation = true;
            t.selectedSprite = "star";
            t.unselectedSprite = "circle";
        }));
        contents.emplace_back(scene.CreateObject("page" + std::to_string(i)));
    }
    SceneObject* managerObject = scene.CreateObject("tabs");
    // The start index 1 and the default index 0 differ on purpose, so that the first check can
    // tell which of the two won.
    auto* tabs = managerObject->AddComponentWith<TabManager>([&](TabManager& m) {
        m.tabButtons = buttons;
        m.contents = contents;
        m.startTabIndex = 1;
        m.defaultTabIndex = 0;
    });
    // Looks at all three tabs, not just the selected one. With index 2, tabs 0 and 1 must be
    // unselected, show "circle" and have inactive pages.
    const auto expectSelected = [&](int index) {
        EXPECT_EQ(tabs->TabIndex(), index);
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(buttons[k].Get()->IsSelected(), i == index) << i;
            EXPECT_EQ(buttons[k].Get()->image.Get()->sprite, i == index ? "star" : "circle") << i;
            EXPECT_EQ(contents[k].Get()->activeSelf(), i == index) << i;
        }
    };
    // Created with the start tab, then enabled with the default one.
    expectSelected(0);
    buttons[2].Get()->Click();
    expectSelected(2);
    EXPECT_EQ(buttons[2].Get()->Index(), 2);
    // Enabling the manager again returns to the default tab 0, not to tab 2, which was clicked
    // last, nor to the start tab 1.
    managerObject->SetActive(false);
    managerObject->SetActive(true);
    expectSelected(0);
}

TEST_F(PanelHelpersTest, StartTabWithoutDefault) {
    SceneObject* page = scene.CreateObject("page");
    SceneObject* other = scene.CreateObject("other");
    // defaultTabIndex is not set, so start index 1 must still hold after the manager is enabled.
    // Without any tab buttons, the contents alone have to be switched, and index 1 is the page
    // because it is listed second.
    auto* tabs = scene.CreateObject("tabs")->AddComponentWith<TabManager>([&](TabManager& m) {
        m.contents = {Ref<SceneObject>(other), Ref<SceneObject>(page)};
        m.startTabIndex = 1;
    });
    EXPECT_EQ(tabs->TabIndex(), 1);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(PanelHelpersTest, TextRevealsOneCharacterAtATimeInRealTime) {
    SceneObject* o = scene.CreateObject("message");
    Text* text = o->AddComponent<Text>();
    text->text = "Hi <color=#FF0000>you</color>";  // five visible characters
    auto* reveal = o->AddComponentWith<TextAnimation>([](TextAnimation& a) {
        a.delay = 0.1f;
        a.timeBetweenChars = 0.05f;
    });
    int finished = 0;
    EventConnection f = reveal->AnimationFinishedEvent.Connect([&] { ++finished; });
    app.time().timeScale = 0.0f;  // a paused game still reveals
    reveal->Animate();
    EXPECT_EQ(text->maxVisibleCharacters, -1);  // waits for activation first

    std::vector<int> seen;
    // A frame of 0.025 s is half the time of one character, so the same count can show up in
    // several frames and only changes are recorded. The delay of 0.1 s and five steps of 0.05 s
    // make 0.35 s; the limit of 30 frames, 0.75 s, ends the loop even if the finish event never
    // comes.
    for (int i = 0; i < 30 && finished == 0; ++i) {
        app.Frame(0.025f);
        if (seen.empty() || seen.back() != text->maxVisibleCharacters)
            seen.push_back(text->maxVisibleCharacters);
    }
    // The last character shows together with the end of the reveal (-1: all shown).
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, -1}));
    EXPECT_EQ(finished, 1);

    // Restarting mid-way starts over, and only one finish follows.
    reveal->Animate();
    app.Frame(0.025f);
    // Together with the frame above this makes 0.175 s: past the delay of 0.1 s, so something is
    // visible, but well before the end of the reveal.
    for (int i = 0; i < 6; ++i) app.Frame(0.025f);
    EXPECT_GT(text->maxVisibleCharacters, 0);
    // A restart has to replace the reveal in progress. If both kept running, the frames below
    // would raise the finish count to 3 instead of 2.
    reveal->Animate();
    app.Frame(0.025f);
    EXPECT_EQ(text->maxVisibleCharacters, 0);
    for (int i = 0; i < 30; ++i) app.Frame(0.025f);
    EXPECT_EQ(finished, 2);
}

TEST_F(PanelHelpersTest, RandomTextPicksAnEntryOnEveryEnable) {
    SceneObject* o = scene.CreateObject("tip");
    Text* text = o->AddComponent<Text>();
    const std::vector<std::string> strings = {"Serve fast!", "Tips add up", "Upgrade the stove"};
    o->AddComponentWith<RandomTextSetter>([&](RandomTextSetter& r) { r.strings = strings; });
    std::set<std::string> seen;
    // Adding the setter already picks a text, so the first pass is checked before any toggling. If
    // the picks are even, the chance that one of the three strings is missing after 60 of them is
    // below one in a billion.
    for (int i = 0; i < 60; ++i) {
        EXPECT_NE(std::find(strings.begin(), strings.end(), text->text), strings.end())
            << text->text;
        seen.insert(text->text);
        o->SetActive(false);
        o->SetActive(true);
    }
    EXPECT_EQ(seen.size(), strings.size());
}

TEST_F(PanelHelpersTest, TheJoystickIsDrawnAtTheAnchorAndTheFingerOnlyWhileDragging) {
    Pointer& pointer = Pointer::Of(app);
    auto* drag = scene.CreateObject("joystick")->AddComponent<characters::DragInput>();
    SceneObject* canvas = scene.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* content = scene.CreateObject("stick", &canvas->transform());
    const auto part = [&](const char* name) {
        SceneObject* o = scene.CreateObject(name, &content->transform());
        o->AddComponent<Image>()->raycastTarget = false;  // drawn, never in the way
        // Equal minimum and maximum anchors tie the part to one point of its parent instead of
        // stretching it with the parent.
        return o->AddComponentWith<RectTransform>(
            [](RectTransform& r) { r.anchorMin = r.anchorMax = glm::vec2(0.0f); });
    };
    RectTransform* anchor = part("anchor");
    RectTransform* knob = part("knob");
    canvas->AddComponentWith<characters::JoystickDisplay>([&](characters::JoystickDisplay& j) {
        j.content = Ref<SceneObject>(content);
        j.anchor = Ref<RectTransform>(anchor);
        j.knob = Ref<RectTransform>(knob);
    });
    // The content is created active, so by the end of this frame the display must have hidden it
    // for lack of a drag.
    app.Frame(0.02f);
    EXPECT_FALSE(content->activeSelf());

    pointer.PointerDown(Pointer::kMouse, {300, 400});
    app.Frame(0.02f);
    // The press fixes the anchor at (300, 400). The move adds (30, 40), a distance of 50, and the
    // knob is expected exactly under the finger.
    pointer.PointerMove(Pointer::kMouse, {330, 440});
    app.Frame(0.02f);
    ASSERT_TRUE(drag->IsDragging());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(anchor->ScreenRect()->center(), glm::vec2(300, 400));
    EXPECT_EQ(knob->ScreenRect()->center(), glm::vec2(330, 440));
    // The anchor is drawn as wide as the drag area: one radius to either side of its centre.
    EXPECT_NEAR(anchor->ScreenRect()->size().x, 2.0f * drag->Radius(), 1e-3f);

    pointer.PointerUp(Pointer::kMouse, {330, 440});
    app.Frame(0.02f);
    EXPECT_FALSE(content->activeSelf());
}

}  // namespace

}  // namespace panel_helpers_test
