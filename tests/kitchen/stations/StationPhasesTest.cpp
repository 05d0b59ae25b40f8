// Every station kind through one uninterrupted run: how long each phase lasts, whether it
// waits for a cook, which looping action the cook plays, and where the items end up.
#include <gtest/gtest.h>

#include "kitchen/stations/ChefManagerImpl_Blender.h"
#include "kitchen/stations/ChefManagerImpl_ChoppingBoard.h"
#include "kitchen/stations/ChefManagerImpl_DoughRoller.h"
#include "kitchen/stations/ChefManagerImpl_DoughThrower.h"
#include "kitchen/stations/ChefManagerImpl_Frier.h"
#include "kitchen/stations/ChefManagerImpl_Mixer.h"
#include "kitchen/stations/ChefManagerImpl_Oven.h"
#include "kitchen/stations/ChefManagerImpl_PizzaMaker.h"
#include "kitchen/stations/ChefManagerImpl_Pot.h"
#include "kitchen/stations/ChefManagerImpl_Roll.h"
#include "kitchen/stations/ChefManagerImpl_SandwichMaker.h"
#include "kitchen/stations/ChefManagerImpl_StirFy.h"
#include "kitchen/stations/ChefManagerImpl_Stove.h"
#include "kitchen/stations/ChefManagerImpl_Torcher.h"
#include "kitchen/stations/StationsFixture.h"

namespace station_phases_test {

using namespace bistro;
using namespace bistro::kitchen;
using platform::SceneObject;
using test::StationsFixture;

namespace {

using AddKind = ChefManagerImpl* (*)(StationsFixture&, SceneObject&);
// Whether the kind still shows its main phase (animation, smoke, spinning parts, a tool in
// hand); `cook` is the cook's animator, nullptr for kinds without a cook.
using Showing = bool (*)(ChefManagerImpl&, platform::Animator* cook);

// One row of the table below: how to build a station kind, how long its phases last, and how to
// tell that it is visibly at work. Both tests run against every row, so a new kind needs a row and
// no new test code.
struct KindCase {
    const char* name;
    AddKind add;
    bool needsCook;
    float prep;  // seconds, with D = 3 and every transfer time 0.5
    float main;
    float finish;
    const char* cookAction;  // the cook's looping action bool during the main phase, if any
    bool cancellable;
    Showing showing;
};

// A null animator counts as not animating, so the `showing` functions can be called for kinds
// without a cook.
bool On(const platform::Animator* a, const char* name) {
    return a && a->GetBool(name);
}
bool On(const platform::Ref<platform::Animator>& a, const char* name) {
    return On(a.Get(), name);
}
bool Playing(const platform::Ref<platform::ParticleEffect>& p) {
    return p && p->isPlaying();
}
bool Active(const platform::Ref<SceneObject>& o) {
    return o && o->activeSelf();
}
// Takes any component type that can be switched on and off; the table uses it for the spinners. An
// unset reference counts as disabled.
template <class C>
bool Enabled(const platform::Ref<C>& c) {
    return c && c->enabled();
}

// GoogleTest finds this overload through the argument's namespace and prints the name for a
// failing case instead of the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// K is named by the caller and F is deduced from the lambda. The result has the concrete type and
// converts to the ChefManagerImpl pointer the table's functions return.
template <class K, class F>
K* Add(SceneObject& o, F configure) {
    return o.AddComponentWith<K>(configure);
}

// The lambdas capture nothing, which lets them convert to the plain function pointers in KindCase;
// everything they need comes in as arguments. For all rows but the sandwich maker, prep and main
// add up to D = 3: a kind that first waits for a 0.5 s transfer cooks for 2.5 s, the others for
// the whole 3 s.
const KindCase kKinds[] = {
    {"Blender",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         auto* jug = f.Part("Jug");
         auto* shaker = jug->AddComponentWith<characters::ObjectShaker>(
             [&](characters::ObjectShaker& s) { s.target = jug; });
         return Add<ChefManagerImpl_Blender>(o, [&](ChefManagerImpl_Blender& k) {
             k.blenderShaker = shaker;
             k.blenderItemHolder = f.StationHolder("JugHolder");
             k.particle = f.Particle("Spray");
         });
     },
     false, 0.0f, 3.0f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         // The downcast is valid because the same row's `add` function built this station. The
         // other rows rely on the same pairing.
         auto& b = static_cast<ChefManagerImpl_Blender&>(k);
         return b.blenderShaker->Shake() || Playing(b.particle);
     }},
    {"ChoppingBoard",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_ChoppingBoard>(o, [&](ChefManagerImpl_ChoppingBoard& k) {
             k.boardItemHolder = f.StationHolder("Board");
             k.knife = f.Part("Knife");
             k.defaultKnifePosition = f.Part("KnifeRest", {1, 1, 1});
         });
     },
     true, 0.0f, 3.0f, 0.25f, "Chop", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         return On(cook, "Chop") || static_cast<ChefManagerImpl_ChoppingBoard&>(k).isRunning;
     }},
    {"DoughRoller",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_DoughRoller>(o, [&](ChefManagerImpl_DoughRoller& k) {
             // Each holder made through StationHolder is also checked by the first test, which
             // expects all of them empty after the run.
             k.rollerItemHolder = f.StationHolder("Roller");
             k.rollerAnimator = f.AnimatorPart("RollerMachine");
         });
     },
     true, 0.5f, 2.5f, 0.25f, "Roll", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         return On(cook, "Roll") ||
                On(static_cast<ChefManagerImpl_DoughRoller&>(k).rollerAnimator, "Animate");
     }},
    {"DoughThrower",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         // The spinner component is added first so that the station can be given a pointer to it.
         // Its enabled state is one of the two signs that the dough is being worked.
         auto* spinner = f.Part("Dough")->AddComponent<characters::ObjectSpinner>();
         return Add<ChefManagerImpl_DoughThrower>(o, [&](ChefManagerImpl_DoughThrower& k) {
             k.itemHolder = f.StationHolder("Counter");
             k.objectSpinner = spinner;
             k.animator = f.AnimatorPart("DoughAnimator");
         });
     },
     true, 0.5f, 2.5f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         auto& t = static_cast<ChefManagerImpl_DoughThrower&>(k);
         return On(t.animator, "Animate") || Enabled(t.objectSpinner);
     }},
    {"Frier",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Frier>(o, [&](ChefManagerImpl_Frier& k) {
             k.panItemHolder = f.StationHolder("Pan");
             k.panHandle = f.Part("Handle", {1, 1, 0});
             k.smokeParticle = f.Particle("Smoke");
         });
     },
     true, 0.0f, 3.0f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         // The frier sets no looping bool on the cook, so its own isRunning flag is checked along
         // with the smoke.
         auto& f = static_cast<ChefManagerImpl_Frier&>(k);
         return Playing(f.smokeParticle) || f.isRunning;
     }},
    {"Mixer",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Mixer>(o, [&](ChefManagerImpl_Mixer& k) {
             k.mixerItemHolder = f.StationHolder("Bowl");
             k.mixerAnimator = f.AnimatorPart("MixerMachine");
             k.mixerContent = f.Part("Batter");
         });
     },
     false, 0.5f, 2.5f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         auto& m = static_cast<ChefManagerImpl_Mixer&>(k);
         return On(m.mixerAnimator, "Animate") || Active(m.mixerContent);
     }},
    {"Oven",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Oven>(o, [&](ChefManagerImpl_Oven& k) {
             k.ovenItemHolder = f.StationHolder("OvenRack");
             k.humanoidItemHolder = f.StationHolder("Carried");
             k.smokeParticle = f.Particle("Smoke");
             // With F = 3 - 0.5 = 2.5 s, the ingredients enter the oven at 0.5 + 0.25 * 2.5 =
             // 1.125 s. The cancellation test looks at 1.5 s, so it finds the bake after the
             // hand-over, with the smoke still playing.
             k.transferToOvenPoint = 0.25f;
         });
     },
     true, 0.0f, 3.0f, 0.25f, nullptr, false,
     [](ChefManagerImpl& k, platform::Animator*) {
         return Playing(static_cast<ChefManagerImpl_Oven&>(k).smokeParticle);
     }},
    {"PizzaMaker",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         // This kind needs no cook, so the oven's animator is the one sign of work, and the row's
         // cook action stays null.
         return Add<ChefManagerImpl_PizzaMaker>(o, [&](ChefManagerImpl_PizzaMaker& k) {
             k.ovenItemHolder = f.StationHolder("PizzaRack");
             k.ovenAnimator = f.AnimatorPart("PizzaOven");
         });
     },
     false, 0.5f, 2.5f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         return On(static_cast<ChefManagerImpl_PizzaMaker&>(k).ovenAnimator, "Animate");
     }},
    {"Pot",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Pot>(o, [&](ChefManagerImpl_Pot& k) {
             k.potItemHolder = f.StationHolder("PotInside");
             k.potAnimator = f.AnimatorPart("PotLid");
             k.potContent = f.Part("Stew");
         });
     },
     false, 0.5f, 2.5f, 0.25f, nullptr, true,
     [](ChefManagerImpl& k, platform::Animator*) {
         auto& p = static_cast<ChefManagerImpl_Pot&>(k);
         return On(p.potAnimator, "Animate") || Active(p.potContent);
     }},
    {"Roll",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         // The mat has no holder of its own to be left empty, so the station's signs are the
         // cook's action and the mat's animator. The action is `Roll2`, a different bool from the
         // dough roller's `Roll`.
         return Add<ChefManagerImpl_Roll>(o, [&](ChefManagerImpl_Roll& k) {
             k.roller = f.Part("Mat", {2, 1, 2});
             k.animator = f.AnimatorPart("MatAnimator");
         });
     },
     true, 0.0f, 3.0f, 0.25f, "Roll2", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         return On(cook, "Roll2") || On(static_cast<ChefManagerImpl_Roll&>(k).animator, "Animate");
     }},
    {"SandwichMaker",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         // The cancellation test looks at 2.75 / 2 = 1.375 s, when the press must still be closed
         // over its ingredients for `showing` to be true. Changing the open point can break that
         // check.
         return Add<ChefManagerImpl_SandwichMaker>(o, [&](ChefManagerImpl_SandwichMaker& k) {
             k.sandwichMakerItemHolder = f.StationHolder("Press");
             k.sandwichMakerAnimator = f.AnimatorPart("PressLid");
             k.sandwichMakerOpenPoint = 0.5f;
         });
     },
     // The press does everything in its main phase and lands the sandwich as D ends:
     // 0.5 in, F = 3 - 0.5 - 0.5 = 2 pressing, then the 0.25 s hand-over.
     false, 0.0f, 2.75f, 0.0f, nullptr, false,
     [](ChefManagerImpl& k, platform::Animator*) {
         // Until the press opens its holder keeps the ingredients.
         return static_cast<ChefManagerImpl_SandwichMaker&>(k).sandwichMakerItemHolder->HasItem();
     }},
    {"StirFy",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         auto* spinner = f.Part("PanContent")->AddComponent<characters::ObjectSpinner>();
         return Add<ChefManagerImpl_StirFy>(o, [&](ChefManagerImpl_StirFy& k) {
             // Two holders, matching the two ingredients Begin feeds. Both must be empty after the
             // run.
             k.itemHolders = {f.StationHolder("Wok0"), f.StationHolder("Wok1")};
             k.stirrer = f.Part("Stirrer");
             k.defaultStirrerPosition = f.Part("StirrerRest", {1, 1, 1});
             k.objectSpinner = spinner;
         });
     },
     true, 0.0f, 3.0f, 0.25f, "Stir", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         auto& f = static_cast<ChefManagerImpl_StirFy&>(k);
         return On(cook, "Stir") || Enabled(f.objectSpinner) || f.isRunning;
     }},
    {"Stove",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Stove>(o, [&](ChefManagerImpl_Stove& k) {
             k.panItemHolder = f.StationHolder("StovePan");
             k.smokeParticle = f.Particle("Smoke");
             k.ingredientAnimator = f.AnimatorPart("Patty");
         });
     },
     true, 0.0f, 3.0f, 0.25f, "Flip", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         // Three separate parts show the frying, and one left on after the run or a cancellation
         // is enough to make this true.
         auto& st = static_cast<ChefManagerImpl_Stove&>(k);
         return On(cook, "Flip") || On(st.ingredientAnimator, "Animate") ||
                Playing(st.smokeParticle);
     }},
    {"Torcher",
     [](StationsFixture& f, SceneObject& o) -> ChefManagerImpl* {
         return Add<ChefManagerImpl_Torcher>(o, [&](ChefManagerImpl_Torcher& k) {
             k.itemHolder = f.StationHolder("Plate");
             k.torch = f.Part("Torch");
             k.torchFlame = f.Part("Flame");
             k.defaultTorchPosition = f.Part("TorchRest", {1, 1, 1});
         });
     },
     true, 0.0f, 3.0f, 0.25f, "Torch", true,
     [](ChefManagerImpl& k, platform::Animator* cook) {
         // The flame is an object switched on and off, apart from the torch itself, so its active
         // state is checked as well as the cook's bool and the running flag.
         auto& t = static_cast<ChefManagerImpl_Torcher&>(k);
         return On(cook, "Torch") || Active(t.torchFlame) || t.isRunning;
     }},
};

// Adds a table row as the test parameter to the shared fixture. Begin fills in the station, the
// fed items and the cook's animator, so it has to run before a test reads any of them.
struct StationPhasesTest : StationsFixture, ::testing::WithParamInterface<KindCase> {
    items::ItemInfo& tomato = Kind("Tomato");
    items::ItemInfo& bread = Kind("Bread");
    items::ItemInfo& dish = Kind("Dish");
    Station s;
    std::vector<items::IItem*> given;
    platform::Animator* cook = nullptr;  // the cook's animator, for kinds with a cook

    // Builds the kind's table and feeds it; kinds with a cook get theirs afterwards.
    void Begin(const KindCase& c) {
        s = MakeStation({&tomato, &bread}, dish, [&](SceneObject& o) { return c.add(*this, o); });
        // For kinds without a cook the run starts here, within the call, so their first transition
        // is already recorded when Begin returns.
        given = Feed(s);
        if (!c.needsCook) return;
        // A few frames with food but no cook show that the station really waits, instead of just
        // not having been updated yet.
        Step(5);
        EXPECT_TRUE(transitions.empty()) << "no run without a cook";
        for (auto* h : s.inputs) EXPECT_EQ(h->UsableItemCount(), 1) << "ingredients wait";
        Cook chef = MakeCook("Cook", {0, 0, 1});
        cook = chef.animator;
        s.manager->SetMainChef(chef.humanoid);
    }
    // The time of the first recorded transition, or -1 when no run has begun. Both tests assert
    // that there is a transition before using it.
    double Start() const { return transitions.empty() ? -1.0 : transitions.front().second; }
    // Steps through a full flight plus two spare frames, since the cast drops any fraction of a
    // frame. With a flight of 0.5 s and 64 frames a second that is 32 + 2 = 34 frames.
    void Land() { Step(static_cast<int>(kFlight / kDt) + 2); }
};

TEST_P(StationPhasesTest, OneRunLastsItsPhasesAndLeavesOnlyTheDish) {
    const KindCase& c = GetParam();
    Begin(c);
    ASSERT_FALSE(transitions.empty()) << "the run starts as soon as it can";
    // The preparation state is entered even by kinds whose prep time is 0, which then move on to
    // running at the same time. The start of a run can therefore be read the same way for every
    // kind.
    EXPECT_EQ(transitions.front().first, State::prepping);
    const double start = Start();
    for (auto* h : s.inputs) EXPECT_EQ(h->TotalItemCount(), 0) << "ingredients taken at the start";

    if (c.cookAction) {
        // Half-way through the main phase keeps clear of both its edges. For the dough roller this
        // is 0.5 + 1.25 = 1.75 s after the start.
        RunUntil(start + c.prep + c.main / 2);
        EXPECT_TRUE(On(cook, c.cookAction)) << c.cookAction << " while cooking";
    }

    ASSERT_TRUE(StepUntilState(s, State::idle)) << "the run ends";
    // A complete run records at least prepping, running, finishing and idle. The durations below
    // are differences between these entries.
    ASSERT_GE(transitions.size(), 4u);
    // Exact comparison works because the expected times are whole numbers of 1/64 s frames: 0.25 s
    // is 16 frames and 2.75 s is 176. A time such as 0.3 s in the table would need a tolerance.
    EXPECT_DOUBLE_EQ(EnteredAt(State::running) - start, c.prep);
    EXPECT_DOUBLE_EQ(EnteredAt(State::finishing) - EnteredAt(State::running), c.main);
    EXPECT_DOUBLE_EQ(EnteredAt(State::idle) - EnteredAt(State::finishing), c.finish);
    EXPECT_FALSE(c.showing(*s.kind, cook)) << "the show is over";

    // The station is idle 0.25 s after finishing starts, while the dish may still be flying for
    // 0.5 s. Without this wait the dish would be in the holder's total but not yet usable.
    Land();
    ASSERT_EQ(s.dishes->UsableItemCount(), 1) << "the dish landed in the dish holder";
    EXPECT_EQ(s.dishes->Items()[0]->ItemInfo(), &dish);
    EXPECT_TRUE(s.dishes->Items()[0]->sceneObject().activeInHierarchy());
    for (items::IItem* ingredient : given)
        EXPECT_FALSE(ingredient->sceneObject().activeInHierarchy()) << "ingredients are hidden";
    // Covers holders used only in passing too, such as the one the oven's cook carries, so an item
    // left behind at any stage is caught.
    for (items::GenericItemHolder* h : stationHolders)
        EXPECT_EQ(h->TotalItemCount(), 0) << h->sceneObject().name() << " is left empty";
    EXPECT_FALSE(s.manager->IsBusy());
}

TEST_P(StationPhasesTest, CancellingTheMainPhaseTakesItsShowDownAtOnce) {
    const KindCase& c = GetParam();
    Begin(c);
    ASSERT_FALSE(transitions.empty());
    RunUntil(Start() + c.prep + c.main / 2);
    ASSERT_EQ(s.kind->CurrentState(), State::running);
    // Needed for the checks after the cancellation to mean anything: a `showing` that was false
    // all along would pass them too.
    EXPECT_TRUE(c.showing(*s.kind, cook)) << "mid-way through the main phase";

    ASSERT_EQ(s.manager->TryCancelRun(), c.cancellable);
    // The oven and the sandwich maker refuse to be cancelled. Their run must carry on to the dish
    // as if nobody had asked.
    if (!c.cancellable) {
        EXPECT_TRUE(s.manager->IsBusy()) << "the run goes on";
        ASSERT_TRUE(StepUntilState(s, State::idle));
        Land();
        EXPECT_EQ(s.dishes->UsableItemCount(), 1) << "and produces its dish";
        return;
    }
    // No frame is stepped between the cancellation and this check, so the cancel call itself has
    // to clean up and cannot leave it to the next update.
    EXPECT_FALSE(c.showing(*s.kind, cook)) << "undone by the cancellation itself";
    // A whole main phase goes by although only half of it was left, so a timer that survived the
    // cancellation would have fired by now and changed the state or made a dish.
    Step(static_cast<int>(c.main / kDt));
    EXPECT_FALSE(c.showing(*s.kind, cook)) << "nothing picks it up again";
    EXPECT_EQ(s.kind->CurrentState(), State::running) << "kept for the next run";
    EXPECT_EQ(s.dishes->TotalItemCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StationPhasesTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             // The name becomes the last part of the test's full name, so a single
                             // kind can be run with a filter. GoogleTest needs these names to be
                             // unique and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace

}  // namespace station_phases_test
