// The resource row: which counters it shows, icons that fly to them and count them up on
// landing, the row's scale, and the helpers around counters (viewport points, the per-world
// cash icon, the older cash label).
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <utility>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/FlyingResource.h"
#include "economy/ResourceInfo_Cash.h"
#include "economy/display/CashUIManager.h"
#include "economy/display/CoordinateChanger.h"
#include "economy/display/ResourceDisplayer.h"
#include "economy/display/ResourceDisplayerCashIconOverrider.h"
#include "economy/display/ResourcesDisplayer.h"
#include "frame/events/Cash.h"
#include "frame/events/GameResourceManager.h"
#include "frame/events/LevelNumber.h"
#include "frame/loading/WorldData.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"

namespace bistro::economy::test {
namespace resources_displayer_test {
namespace {

using platform::AnimationCurve;
using platform::Image;
using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;
using platform::Text;

bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

// What a visible counter shows: its kind's id and its label.
using Shown = std::vector<std::pair<std::string, std::string>>;

// Shared ground for the row and counter tests: a canvas, a counter template and a flying icon
// template, both switched off, and a third kind, gems, beside the cash and tickets of the base
// fixture. Rows copy the templates, so a test may change a copy freely, but a change to a template
// reaches the copies made after it.
class DisplayTest : public EconomyTest {
protected:
    DisplayTest() {
        platform::RegisterAnimationClasses();  // counters copy their animator
        gems = MakeKind("Gems", "gems");
        database->sharedResourceInfos.push_back(gems);

        // The interface root fills the default 1080 x 1920 screen at one pixel per unit.
        canvas = scene.CreateObject("Canvas");
        canvas->tag = "UICanvas";
        canvas->AddComponent<platform::Canvas>();

        // A counter 200 wide: icon on the left, amount on the right. Kept switched off, as
        // templates are.
        SceneObject* t = Child(canvas, "CounterTemplate");
        t->SetActive(false);
        t->AddComponentWith<RectTransform>([](RectTransform& r) { r.sizeDelta = {200, 100}; });
        SceneObject* iconObject = Child(t, "Icon");
        iconObject->AddComponentWith<RectTransform>([](RectTransform& r) {
            // Both anchors sit on the middle of the left edge and the pivot is the icon's centre,
            // so that centre is 50 in from the counter's left edge at half height. The target
            // point test computes its expected values from this.
            r.anchorMin = r.anchorMax = {0.0f, 0.5f};
            r.pivot = {0.5f, 0.5f};
            r.anchoredPosition = {50, 0};
            r.sizeDelta = {80, 80};
        });
        auto* image = iconObject->AddComponent<Image>();
        auto* label = Child(t, "Count")->AddComponent<Text>();
        t->AddComponent<platform::Animator>();
        counterTemplate = t->AddComponentWith<ResourceDisplayer>([&](ResourceDisplayer& d) {
            d.icon = Ref<Image>(image);
            d.countText = Ref<Text>(label);
            d.animateDuration = 0.25f;  // four frames
            d.pulseScale = 1.5f;
            d.pulseDuration = 0.125f;
        });

        SceneObject* f = scene.CreateObject("FlyingIcon");
        f->SetActive(false);
        f->AddComponentWith<RectTransform>([](RectTransform& r) { r.sizeDelta = {60, 60}; });
        auto* flyingImage = f->AddComponent<Image>();
        flyingTemplate = f->AddComponentWith<FlyingResource>([&](FlyingResource& r) {
            r.icon = Ref<Image>(flyingImage);
            r.duration = 0.25f;  // four frames
        });
    }

    // Parents the object before the caller adds components, so a component that looks up the tree
    // for a canvas or a world screen finds it.
    SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* o = scene.CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }

    // A row along the top edge, counters laid out left to right 20 apart.
    template <class F>
    ResourcesDisplayer* MakeRow(ResourceManager* carrier, F configure) {
        SceneObject* o = scene.CreateObject("Row");
        // Stays off while the rect, layout and settings go on. The row first wakes at
        // SetActive(true) below, when its target, templates and the test's own settings are all in
        // place; waking earlier, it would build counters from half of them.
        o->SetActive(false);
        o->transform().SetParent(&canvas->transform(), false);
        o->AddComponentWith<RectTransform>([](RectTransform& r) {
            // One point for both anchors and the pivot: the row's top-left corner is pinned 40
            // right of and 40 below the canvas corner, and this is also the point the row offers
            // for a kind without a counter.
            r.anchorMin = r.anchorMax = r.pivot = {0.0f, 1.0f};
            r.anchoredPosition = {40, -40};
            r.sizeDelta = {1000, 100};
        });
        o->AddComponentWith<platform::HorizontalLayoutGroup>(
            [](platform::HorizontalLayoutGroup& g) { g.spacing = 20; });
        auto* row = o->AddComponentWith<ResourcesDisplayer>([&](ResourcesDisplayer& d) {
            d.target = Ref<SceneObject>(&carrier->sceneObject());
            d.resourceDisplayerTemplate = Ref<ResourceDisplayer>(counterTemplate);
            d.flyingResourceTemplate = Ref<FlyingResource>(flyingTemplate);
            configure(d);
        });
        o->SetActive(true);
        return row;
    }
    ResourcesDisplayer* MakeRow(ResourceManager* carrier) {
        return MakeRow(carrier, [](ResourcesDisplayer&) {});
    }

    // Lists visible counters in row order. Hidden spares are skipped, so the result can be shorter
    // than resourceDisplayers; a counter without a kind comes out as "?" instead of being dropped,
    // which makes a comparison fail.
    static Shown ShownBy(const ResourcesDisplayer& row) {
        Shown out;
        for (const Ref<ResourceDisplayer>& r : row.resourceDisplayers) {
            const ResourceDisplayer* d = r.Get();
            if (d && d->sceneObject().activeSelf())
                out.emplace_back(d->Pack().resourceInfo ? d->Pack().resourceInfo->Id() : "?",
                                 d->countText->text);
        }
        return out;
    }
    std::vector<FlyingResource*> Flying() const {
        std::vector<FlyingResource*> out;
        for (FlyingResource* f : app.FindObjectsOfType<FlyingResource>())
            if (f->IsFlying()) out.push_back(f);
        return out;
    }
    static float IconScale(const ResourceDisplayer& d) {
        return d.icon->transform().localScale().x;
    }

    ResourceInfo_Generic* gems = nullptr;
    SceneObject* canvas = nullptr;
    ResourceDisplayer* counterTemplate = nullptr;
    FlyingResource* flyingTemplate = nullptr;
};

// --- which counters the row shows

struct RowCase {
    const char* name;
    std::vector<std::string> alwaysShow;
    std::vector<std::pair<std::string, int>> held;
    // 0 means no bound: the first case shows three counters with it.
    int maxCount;
    Shown shown;
};

TEST_F(DisplayTest, RowShowsTheAlwaysShownKindsFirstThenTheCarriersOwnUpToTheBound) {
    const RowCase cases[] = {
        {"always-shown kinds at 0, then the rest",
         {"cash", "tickets"},
         {{"gems", 7}},
         0,
         {{"cash", "0"}, {"tickets", "0"}, {"gems", "7"}}},
        {"bounded: the third kind is left out",
         {"cash", "tickets"},
         {{"gems", 7}},
         2,
         {{"cash", "0"}, {"tickets", "0"}}},
        {"an always-shown kind is not repeated",
         {"cash"},
         {{"gems", 2}, {"cash", 40}},
         0,
         {{"cash", "40"}, {"gems", "2"}}},
        {"the carrier's order, amounts abbreviated",
         {},
         {{"tickets", 3}, {"cash", 1500}},
         0,
         {{"tickets", "3"}, {"cash", "1.5K"}}},
    };
    // The first cast gives the nested conditional one common type. Every id other than cash and
    // tickets maps to gems, so a further kind in the table needs its own branch here.
    const auto kind = [&](const std::string& id) -> ResourceInfo* {
        return id == "cash"      ? static_cast<ResourceInfo*>(cash)
               : id == "tickets" ? static_cast<ResourceInfo*>(tickets)
                                 : gems;
    };
    int n = 0;
    for (const RowCase& c : cases) {
        std::vector<ResourcePack> held;
        for (const auto& [id, count] : c.held) held.emplace_back(kind(id), count);
        ResourceManager* m = MakeManager("m" + std::to_string(n++), held);
        ResourcesDisplayer* row = MakeRow(m, [&](ResourcesDisplayer& d) {
            for (const std::string& id : c.alwaysShow) d.alwaysShow.push_back(kind(id));
            d.maxCount = c.maxCount;
        });
        Step();  // the manager loads its contents when first activated
        EXPECT_EQ(ShownBy(*row), c.shown) << c.name;
        // ShownBy leaves out spares, so the total is checked as well: with a bound of 2 the third
        // counter is not made at all, rather than made and switched off.
        EXPECT_EQ(row->resourceDisplayers.size(), c.shown.size()) << c.name << ": counters made";
        EXPECT_EQ(row->resourceDisplayers[0]->Icon(),
                  row->resourceDisplayers[0]->Pack().resourceInfo->Icon())
            << c.name;
    }
}

TEST_F(DisplayTest, CountersAreMadeForNewKindsAndHiddenNotDestroyedWhenAKindRunsOut) {
    ResourceManager* m = MakeManager("player", {{cash, 5}});
    ResourcesDisplayer* row = MakeRow(m);
    Step();
    ASSERT_EQ(ShownBy(*row), (Shown{{"cash", "5"}}));

    m->AddResource(gems, 3, true);
    EXPECT_EQ(ShownBy(*row), (Shown{{"cash", "5"}, {"gems", "3"}}));
    ResourceDisplayer* gemCounter = row->resourceDisplayers[1].Get();
    EXPECT_EQ(&gemCounter->transform().parent()->sceneObject(), &row->sceneObject())
        << "made under the row";
    EXPECT_EQ(gemCounter->countText->transform().parent(), &gemCounter->transform())
        << "the copy's references point into the copy";

    // Counters are filled by position, not owned by a kind. With cash gone, gems moves to the
    // first counter and the second, gemCounter until now, becomes the hidden spare.
    m->RemoveResource(cash, 5);
    EXPECT_EQ(ShownBy(*row), (Shown{{"gems", "3"}}));
    ASSERT_EQ(row->resourceDisplayers.size(), 2u);
    EXPECT_FALSE(row->resourceDisplayers[1]->sceneObject().activeSelf()) << "the spare is hidden";
    EXPECT_FALSE(counterTemplate->sceneObject().activeSelf()) << "the template is left alone";
}

// --- icons that fly to the counters

TEST_F(DisplayTest, EachVisibleAdditionFliesAnIconAndTheCounterCountsUpOnlyAsEachLands) {
    // A camera looking along +z from 10 units back sees the origin at the screen's centre.
    SceneObject* cam = scene.CreateObject("Camera");
    cam->tag = platform::Camera::kMainCameraTag;
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>();

    ResourceManager* m = MakeManager("player", {{cash, 100}});
    Step();  // loaded before the row is shown
    ResourcesDisplayer* row = MakeRow(m, [&](ResourcesDisplayer& d) { d.alwaysShow = {cash}; });
    Step();
    row->GetComponent<platform::HorizontalLayoutGroup>()->Apply();
    ResourceDisplayer* counter = row->FindDisplayer(cash);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->countText->text, "100");
    EXPECT_FLOAT_EQ(IconScale(*counter), 1.0f) << "the first amount shown is no change";
    EXPECT_FALSE(counter->GetComponent<platform::Animator>()->IsTriggerSet("Animate"));

    // The purse holds 110 from here on while the label stays at 100: the icon carries the 10 and
    // hands it over on landing.
    m->AddResource(cash, 10, glm::vec3(0.0f), false);
    std::vector<FlyingResource*> flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    FlyingResource* first = flying[0];
    EXPECT_TRUE(Near(first->ViewportPosition(), {0.5f, 0.5f, 0.0f}))
        << "starts where it was earned";
    EXPECT_EQ(first->Icon(), "cashIcon");
    EXPECT_EQ(counter->countText->text, "100") << "waits for the icon";
    EXPECT_TRUE(row->IsPending(counter));

    Step(2);  // half way
    // Sent two frames after the first, so it lands two frames after it. The overlap shows that a
    // landing adds only its own icon's amount: the target becomes 110, then 130, although the
    // purse already holds 130.
    m->AddResource(cash, 20, glm::vec3(0.0f), false);
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_EQ(counter->countText->text, "100");
    // Drawn where it flies: both anchors on its viewport point.
    const glm::vec3 at = first->ViewportPosition();
    EXPECT_EQ(first->Rect()->anchorMin, glm::vec2(at));
    EXPECT_EQ(first->Rect()->anchorMax, glm::vec2(at));
    const auto onScreen = first->Rect()->ScreenRect();
    ASSERT_TRUE(onScreen.has_value());
    EXPECT_TRUE(Near(glm::vec3(onScreen->center(), 0.0f), glm::vec3(at.x * 1080, at.y * 1920, 0.0f),
                     0.01f));

    Step(2);  // the first lands on the counter's icon and counting to 110 begins
    EXPECT_TRUE(Near(first->ViewportPosition(), row->GetTargetViewportPoint(cash)));
    // Count is the amount being counted to and jumps on landing; the label follows over four
    // frames, so one frame later it stands at 100 + 10 / 4 = 102.5.
    EXPECT_EQ(counter->Count(), 110);
    EXPECT_TRUE(row->IsPending(counter)) << "the second is still flying";
    EXPECT_FLOAT_EQ(IconScale(*counter), 1.5f) << "a landing pulses the counter";
    EXPECT_TRUE(counter->GetComponent<platform::Animator>()->IsTriggerSet("Animate"));
    Step();
    EXPECT_EQ(counter->countText->text, "102") << "102.5 shows as 102: halves go to even";

    Step();  // the second lands
    EXPECT_EQ(counter->Count(), 130);
    EXPECT_FALSE(row->IsPending(counter));
    Step(4);
    EXPECT_EQ(counter->countText->text, "130");
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_FLOAT_EQ(IconScale(*counter), 1.0f);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(DisplayTest, AnIconFliesOnlyToAShownCounterAndCanCarryTheCountersPicture) {
    // The same steps run with and without the override. Off, the icon shows the kind's own
    // picture; on, it takes the counter's current sprite, which is why the sprite is changed
    // before cash is added.
    for (const bool overrideIcon : {false, true}) {
        ResourceManager* m = MakeManager(overrideIcon ? "a" : "b", {{cash, 1}});
        ResourcesDisplayer* row = MakeRow(m, [&](ResourcesDisplayer& d) {
            d.maxCount = 1;
            d.overrideFlyingResourceIcon = overrideIcon;
        });
        Step();
        ResourceDisplayer* counter = row->FindDisplayer(cash);
        ASSERT_NE(counter, nullptr);

        m->AddResource(tickets, 4, false);
        EXPECT_TRUE(Flying().empty()) << "tickets have no counter in a row of one";
        EXPECT_EQ(row->FindDisplayer(tickets), nullptr);

        counter->icon->sprite = "cash_w2";  // as a world screen's overrider would

        m->AddResource(cash, 4, false);
        std::vector<FlyingResource*> flying = Flying();
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_EQ(flying[0]->Icon(), overrideIcon ? "cash_w2" : "cashIcon");
        Step(10);
        EXPECT_EQ(counter->countText->text, "5");
    }
}

TEST_F(DisplayTest, ADisabledRowStopsListeningAndCatchesUpWhenEnabledAgain) {
    ResourceManager* m = MakeManager("player", {{cash, 10}});
    ResourcesDisplayer* row = MakeRow(m);
    Step();
    ResourceDisplayer* counter = row->FindDisplayer(cash);
    m->AddResource(cash, 5, false);
    ASSERT_TRUE(row->IsPending(counter));

    // Disabling forgets what was pending but leaves the icon in the air, so the amounts part: the
    // purse reaches 10 + 5 + 5 = 20, while the counter gets only the 5 the icon carries and ends
    // at 15. Enabling reads the purse again and closes the gap at once, without a frame.
    row->SetEnabled(false);
    EXPECT_TRUE(row->pendingResourceDisplayers.empty());
    m->AddResource(cash, 5, false);
    EXPECT_EQ(Flying().size(), 1u) << "only the icon sent before";
    Step(8);  // lands after four frames, counts for four more
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(counter->countText->text, "15") << "the landed icon counted its own amount";

    row->SetEnabled(true);
    EXPECT_EQ(counter->countText->text, "20");
}

// --- the row's scale

TEST_F(DisplayTest, RowScaleGlidesToTheCurveOfTheNumberOfKindsWithoutOvershooting) {
    ResourceManager* m = MakeManager("player", {{cash, 1}, {tickets, 1}});
    Step();  // loaded before the row is shown
    ResourcesDisplayer* row = MakeRow(m, [](ResourcesDisplayer& d) {
        // Scale falls by 0.2 for each kind from 1 to 3: two kinds give 0.8 and three give 0.6.
        d.scaleCurve = AnimationCurve::Linear(1, 1.0f, 3, 0.6f);
        d.scaleDuration = 0.25f;
    });
    EXPECT_NEAR(row->Scale(), 0.8f, 1e-5f) << "two kinds, at once when shown";
    EXPECT_FALSE(row->IsScaling());

    // Adding discreetly raises the kind count at once but only sets a new target for the scale;
    // each later frame moves towards it.
    m->AddResource(gems, 1, true);
    EXPECT_EQ(row->resourceCount, 3);
    float previous = row->Scale();
    EXPECT_NEAR(previous, 0.8f, 1e-5f) << "nothing jumps";
    int frames = 0;
    // The bound keeps a glide that does not settle from hanging the test. Within it, each frame
    // must get strictly smaller without passing 0.6, and the glide must close the last remainder
    // to end on 0.6 itself.
    while (row->IsScaling() && frames < 100) {
        Step();
        ++frames;
        EXPECT_LT(row->Scale(), previous) << "frame " << frames;
        EXPECT_GE(row->Scale(), 0.6f) << "frame " << frames;
        previous = row->Scale();
    }
    // 0.25 s is four frames, so scaleDuration sets the pace of the smoothing and is not the moment
    // the glide ends.
    EXPECT_GT(frames, 4) << "smoothed over several frames";
    EXPECT_LT(frames, 100);
    EXPECT_FLOAT_EQ(row->Scale(), 0.6f);
    EXPECT_FLOAT_EQ(row->transform().localScale().y, 0.6f) << "uniform";
}

// --- one counter

TEST_F(DisplayTest, CountAnimationRoundsHalvesToEvenAndRestartsFromTheValueShown) {
    // A counter on its own, without icon, animator or row: those references are left empty and Set
    // has to work without them.
    SceneObject* o = Child(canvas, "Counter");
    auto* label = o->AddComponent<Text>();
    auto* counter = o->AddComponentWith<ResourceDisplayer>([&](ResourceDisplayer& d) {
        d.countText = Ref<Text>(label);
        d.animateDuration = 0.25f;
    });
    int updated = 0;
    auto connection = counter->Updated.Connect([&] { ++updated; });

    counter->Set(ResourcePack(cash, 100), false);
    EXPECT_EQ(label->text, "100");
    counter->Set(ResourcePack(cash, 105), true);
    EXPECT_EQ(updated, 2);
    std::vector<std::string> seen;
    // 100 to 105 in four frames is 1.25 a frame: 101.25 shows as 101 and 102.5 as 102.
    for (int i = 0; i < 2; ++i) {
        Step();
        seen.push_back(label->text);
    }
    // 102.5 from 100 half way to 105: now to 95, from the value shown.
    counter->Set(ResourcePack(cash, 95), true);
    // From 102.5 down to 95 is 1.875 a frame: 100.625, 98.75, 96.875, 95, shown as 101, 99, 97,
    // 95. Starting from the rounded 102 would give 100.25 and show 100 first. The fifth frame
    // checks that the value stays put once the count has ended.
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"101", "102", "101", "99", "97", "95", "95"}));
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_FLOAT_EQ(counter->DisplayedCount(), 95.0f);
}

// --- helpers

TEST(CoordinateChangerTest, InterfacePointsBecomeFractionsOfTheCanvasAroundItsCentre) {
    // Uses its own application with the default 1080 x 1920 screen and a canvas that covers it, so
    // the call with a canvas and the call with nullptr must agree.
    platform::Application app;
    SceneObject* canvas = app.CreateScene("t").CreateObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    struct Case {
        glm::vec3 point, viewport;
    };
    // x is divided by 1080 and y by 1920, while z passes through unchanged: (270, 1440, 12.5)
    // gives (0.25, 0.75, 12.5). Points off the canvas are not clamped, so -108 gives -0.1 and 2112
    // gives 1.1.
    const Case cases[] = {
        {{540, 960, 0}, {0.5f, 0.5f, 0}},    {{0, 0, 0}, {0, 0, 0}},
        {{1080, 1920, -3}, {1, 1, -3}},      {{270, 1440, 12.5f}, {0.25f, 0.75f, 12.5f}},
        {{-108, 2112, 0}, {-0.1f, 1.1f, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(CoordinateChanger::ToViewportPosition(canvas, c.point), c.viewport))
            << c.point.x << ", " << c.point.y;
        EXPECT_TRUE(Near(CoordinateChanger::ToViewportPosition(nullptr, c.point), c.viewport))
            << "no canvas: the screen";
    }
}

TEST_F(DisplayTest, TargetPointIsTheCountersIconOrTheRowItself) {
    ResourceManager* m = MakeManager("player", {{cash, 1}, {tickets, 1}});
    ResourcesDisplayer* row = MakeRow(m);
    Step(2);  // laid out
    // Row pinned 40 from the top-left corner; counters 200 wide, 20 apart, icon centres 50
    // in from each counter's left edge and in the middle of its height.
    const float y = (1920.0f - 40.0f - 50.0f) / 1920.0f;
    // 40 + 50 = 90 for the first counter; 40 + 200 + 20 + 50 = 310 for the second. Both need the
    // layout done in the steps above.
    EXPECT_TRUE(Near(row->GetTargetViewportPoint(cash), {90.0f / 1080.0f, y, 0}));
    EXPECT_TRUE(Near(row->GetTargetViewportPoint(tickets), {310.0f / 1080.0f, y, 0}));
    EXPECT_TRUE(Near(row->GetTargetViewportPoint(gems), {40.0f / 1080.0f, 1880.0f / 1920.0f, 0}))
        << "no counter: the row's pivot";
}

// Answers the world number query for its part of the tree. A counter's overrider finds it among
// the counter's parents, so it acts as the world screen that a counter sits on.
class ShownWorld : public platform::Component, public frame::IWorldNumberProvider {
public:
    int number = 1;
    int WorldNumber() const override { return number; }
};

TEST_F(DisplayTest, CashCounterOnAWorldScreenShowsThatWorldsCashPicture) {
    auto& worldCash = app.assets().Create<ResourceInfo_Cash>("WorldCash");
    worldCash.id = "cash";
    worldCash.icons = {"cash_w1", "cash_w2", "cash_w3"};

    SceneObject* screen = Child(canvas, "WorldScreen");
    auto* provider = screen->AddComponent<ShownWorld>();
    // Numbers count from 1 and the icon list from 0, so world 3 selects icons[2], "cash_w3".
    provider->number = 3;
    // Counter and overrider share one image: the counter puts the kind's icon there and the
    // overrider puts the world's picture in its place. The object is already parented and still
    // off while they are set up, so the world lookup sees the right parents.
    const auto makeCounter = [&](SceneObject* parent) {
        SceneObject* o = Child(parent, "Counter");
        o->SetActive(false);
        auto* image = o->AddComponent<Image>();
        auto* counter = o->AddComponentWith<ResourceDisplayer>(
            [&](ResourceDisplayer& d) { d.icon = Ref<Image>(image); });
        o->AddComponentWith<ResourceDisplayerCashIconOverrider>(
            [&](ResourceDisplayerCashIconOverrider& x) {
                x.cash = &worldCash;
                x.icon = Ref<Image>(image);
            });
        o->SetActive(true);
        return counter;
    };
    ResourceDisplayer* onScreen = makeCounter(screen);
    ResourceDisplayer* inPlay = makeCounter(canvas);

    onScreen->Set(ResourcePack(&worldCash, 5), false);
    EXPECT_EQ(onScreen->Icon(), "cash_w3");
    inPlay->Set(ResourcePack(&worldCash, 5), false);
    EXPECT_EQ(inPlay->Icon(), "cash_w1") << "no world screen above: the current world's";
    // The same counter that just showed world 3's cash: the override applies to the cash kind
    // alone and does not stick to the image.
    onScreen->Set(ResourcePack(tickets, 5), false);
    EXPECT_EQ(onScreen->Icon(), "ticketsIcon") << "other kinds keep their own icon";
}

TEST_F(DisplayTest, CashLabelShowsThePlayersCashInFullAndFollowsIt) {
    auto& value = app.assets().Create<frame::Cash>("Cash");
    auto& level = app.assets().Create<frame::LevelNumber>("LevelNumber");
    // Stored before the manager is made, since it takes its starting cash from here.
    app.prefs().SetInt("PlayerMoney", 120);
    scene.CreateObject("resources")
        ->AddComponentWith<frame::GameResourceManager>([&](frame::GameResourceManager& g) {
            g.cash = &value;
            g.levelNumber = &level;
        });
    SceneObject* o = Child(canvas, "CashLabel");
    auto* label = o->AddComponent<Text>();
    o->AddComponentWith<CashUIManager>([&](CashUIManager& c) { c.amountTxt = Ref<Text>(label); });
    // Nothing is shown until a frame has run; after that, setting the value updates the label at
    // once, with no Step in between.
    EXPECT_EQ(label->text, "");
    Step();
    EXPECT_EQ(label->text, "120");
    frame::Cash::Value(4500);
    EXPECT_EQ(label->text, "4500") << "plain digits, not abbreviated";

    // The value outlives the label, so the label has to drop its connection when destroyed; a
    // leftover one would call into a dead object on the next change.
    app.Destroy(o);
    frame::Cash::Value(7);  // no listener left on a destroyed label
    EXPECT_EQ(frame::Cash::Value(), 7);
}

}  // namespace
}  // namespace resources_displayer_test
}  // namespace bistro::economy::test
