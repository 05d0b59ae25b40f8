/*
 * Plays whole cooking runs on a table with its manager, holders and test station. A run starts
 * when the ingredients are complete, the dish holder has room, the manager is free and, where the
 * station asks for one, a main chef is present; the change that meets the last condition can start
 * it within the same call. The station goes through prepping, running and finishing, then Finished
 * is raised and GotIdle follows. The tests step 0.02 s frames until a state is reached and count
 * starts, cancels and dishes to tell a resumed run from a repeated one.
 */
#include <gtest/gtest.h>

#include "frenzy/FrenzyManager.h"
#include "kitchen/KitchenFixture.h"
#include "platform/core/Log.h"
#include "support/NoRefsContext.h"

namespace cooking_table_test {

using namespace bistro;
using namespace bistro::platform;
using bistro::test::TestStation;

namespace {

struct CookingTableTest : test::KitchenFixture {};

TEST_F(CookingTableTest, WithoutHoldersOrStationTheTableCooksUntilTheDishHolderIsFull) {
    Built& t = Table({}, 2, {}, /*withStation=*/false);
    EXPECT_EQ(t.dishes->AllowedItems(), std::vector<items::ItemInfoBase*>{&burger});
    Step();  // first activation
    EXPECT_TRUE(t.manager->IsBusy()) << "an empty ingredient list is complete";
    ASSERT_TRUE(StepTo([&] { return t.dishes->UsableItemCount() == 2; }, 200));
    EXPECT_EQ(t.dishes->Items()[0]->ItemInfo(), &burger);
    // 2 s, twice the 1 s that the frenzy test reads from such a table, so a third dish would have
    // shown.
    Step(100);
    EXPECT_EQ(t.dishes->UsableItemCount(), 2);
    EXPECT_EQ(t.finished, 2);
    EXPECT_FALSE(t.manager->IsBusy()) << "a full dish holder stops the table";
}

TEST_F(CookingTableTest, TheLastIngredientStartsARunAndLaterOnesWaitForTheNext) {
    Built& t = Table({&bun, &patty}, 4, [](TestStation& s) { s.requiresChef = false; });
    items::IItem* firstBun = Make(bun);
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(firstBun, t.holders[0]));
    EXPECT_FALSE(t.manager->IsBusy());
    items::IItem* firstPatty = Make(patty);
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(firstPatty, t.holders[1]));
    EXPECT_TRUE(t.manager->IsBusy()) << "started in the call that completed the set";
    // The run takes the ingredients out of the holders as it starts, which frees the slots for the
    // next set.
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 0);
    EXPECT_EQ(t.holders[1]->UsableItemCount(), 0);

    Step(5);
    std::vector<items::IItem*> second = Feed(t);
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 1) << "a busy manager takes nothing";
    EXPECT_EQ(t.holders[1]->UsableItemCount(), 1);
    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 1) << "still busy in the frame of Finished";
    EXPECT_EQ(t.dishes->TotalItemCount(), 1);
    // Finished and GotIdle are separate moments: the waiting set cannot be taken on the first, as
    // the manager is still busy, and goes in on the second.
    ASSERT_TRUE(StepTo([&] { return t.gotIdle >= 1; }, 3));
    EXPECT_TRUE(t.manager->IsBusy()) << "GotIdle started the next run";
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 0);

    ASSERT_TRUE(StepTo([&] { return t.station->mainStarts == 2; }));
    // Compares the items themselves, not their kinds, so a mix of the two sets would be noticed.
    EXPECT_EQ(t.station->mainIngredients[0], Refs({firstBun, firstPatty}));
    EXPECT_EQ(t.station->mainIngredients[1], Refs(second));
    EXPECT_FALSE(firstBun->sceneObject().activeSelf()) << "the standard finish hides them";
}

TEST_F(CookingTableTest, AFullDishHolderStartsWhenADishIsTakenOut) {
    Built& t = Table({&bun}, 1, [](TestStation& s) { s.requiresChef = false; });
    Feed(t);
    // The dish can be in its holder while the manager is still busy, so both are awaited; feeding
    // earlier would test a busy manager instead of a full holder.
    ASSERT_TRUE(StepTo([&] { return t.dishes->UsableItemCount() == 1 && !t.manager->IsBusy(); }));
    Feed(t);
    // The set is complete and the manager free, so the lack of room is what holds the run back.
    Step(3);
    EXPECT_FALSE(t.manager->IsBusy());
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 1);

    ASSERT_NE(t.dishes->ReleaseUsableItem(), nullptr);
    // No step in between: releasing the dish starts the run from inside that call.
    EXPECT_TRUE(t.manager->IsBusy());
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 0);
}

// In play a worker who cannot take a dish bounces it back into the holder, which can start a
// run on a slot that is then taken again before the dish comes out.
TEST_F(CookingTableTest, ADishHolderFilledDuringTheRunKeepsTheDishWaitingUntilThereIsRoom) {
    Built& t = Table({&bun}, 1, [](TestStation& s) { s.requiresChef = false; });
    Feed(t);
    ASSERT_TRUE(t.manager->IsBusy());
    // Made straight from the dish's template, it takes the only slot after the run has already
    // started on the promise of room.
    items::IItem* intruder = burger.Template()->Create();
    ASSERT_TRUE(items::ItemHelper::AddItemImmediate(intruder, t.dishes));
    // Reached although the holder is full: room is waited for in the finish phase, not before it.
    ASSERT_TRUE(StepTo([&] { return t.station->finishStarts == 1; }));
    Step(100);
    EXPECT_TRUE(t.manager->IsBusy()) << "the finish waits for room";
    EXPECT_EQ(t.finished, 0);

    // The release must hand back the intruder, as the cooked dish is not in the holder yet.
    ASSERT_EQ(t.dishes->ReleaseUsableItem(), intruder);
    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    ASSERT_EQ(t.dishes->TotalItemCount(), 1);
    items::IItem* cooked = t.dishes->Items()[0].Get();
    EXPECT_NE(cooked, intruder);
    EXPECT_TRUE(cooked->sceneObject().activeInHierarchy()) << "the cooked dish was not thrown away";
}

TEST_F(CookingTableTest, AStationNeedingACookWaitsForAMainChefAndIgnoresASecondOne) {
    Built& t = Table({&bun}, 4);
    characters::Humanoid* first = StaffChef("First");
    characters::Humanoid* second = StaffChef("Second");
    Feed(t);
    Step(2);
    // The ingredients are complete; the missing cook alone keeps the manager unavailable.
    EXPECT_FALSE(t.manager->IsAvailable());
    EXPECT_FALSE(t.manager->IsBusy());

    t.manager->SetMainChef(first);
    EXPECT_TRUE(t.manager->IsBusy());
    EXPECT_EQ(t.manager->CurrentChef(), first);
    // Compared after the second chef is turned down, since a GotIdle there would invite the table
    // to try another run.
    const int idleBefore = t.gotIdle;
    t.manager->SetMainChef(second);
    EXPECT_EQ(t.manager->MainChef(), first);
    EXPECT_EQ(t.gotIdle, idleBefore);

    // A chef leaving mid-run does not stop it; only the next run waits for a cook.
    t.manager->SetMainChef(nullptr);
    EXPECT_FALSE(t.manager->HasChef());
    // These wait past the end of the run: Step(50) gives another full second after it, and
    // prepStarts still stays at 1.
    Feed(t);
    ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
    Step(50);
    EXPECT_EQ(t.dishes->TotalItemCount(), 1);
    EXPECT_EQ(t.holders[0]->UsableItemCount(), 1);
    EXPECT_EQ(t.station->prepStarts, 1);

    // Accepted this time because the place was emptied, and the waiting bun is taken up at once.
    t.manager->SetMainChef(second);
    EXPECT_EQ(t.manager->MainChef(), second);
    EXPECT_TRUE(t.manager->IsBusy());
}

// Cancelling by phase: what the answer is and what the run does afterwards. The cook leaves
// before the cancel and comes back later, as a released player and a new cook would.
TEST_F(CookingTableTest, CancellingDependsOnThePhaseAndAResumedRunRepeatsOnlyThatPhase) {
    struct Case {
        const char* name;
        State phase;
        bool cancellable;
        bool answer;
        bool finishesByItself;  // the run still produces its dish without a new cook
        // Starts of the phase counted once the resumed run has finished; read only in rows whose
        // run needs a cook to finish it.
        int prepStartsAfterResume;
        int mainStartsAfterResume;
    };
    // A cancel in prepping repeats the prep, giving 2 preps and 1 main phase; one in running
    // repeats the main phase, giving 1 and 2. A finish answers true but still delivers its dish,
    // and an uncancellable run answers false and goes on.
    const Case cases[] = {
        {"prepping", State::prepping, true, true, false, 2, 1},
        {"running", State::running, true, true, false, 1, 2},
        {"finishing", State::finishing, true, true, true, 1, 1},
        {"not cancellable", State::running, false, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Own table and cook per case, so the station's counters start afresh.
        Built& t = Table({&bun}, 4, [&](TestStation& s) { s.cancellable = c.cancellable; });
        characters::Humanoid* chef = StaffChef(std::string("Chef ") + c.name);
        std::vector<items::IItem*> first = Feed(t);
        t.manager->SetMainChef(chef);
        ASSERT_TRUE(StepTo([&] { return t.station->CurrentState() == c.phase; }));
        Step(3);  // well inside the phase
        // The cook goes first, so after the cancel the manager has nobody to resume the run with.
        t.manager->SetMainChef(nullptr);
        const int idleAtCancel = t.gotIdle;

        EXPECT_EQ(t.manager->TryCancelRun(), c.answer);
        EXPECT_EQ(t.station->CurrentState(), c.phase) << "a cancel changes no state";
        // A granted cancel frees the manager at once, even though the station keeps its phase.
        EXPECT_EQ(t.manager->IsBusy(), !c.answer);
        // The count goes up only for a granted cancel in the main phase.
        EXPECT_EQ(t.station->mainCancels, c.phase == State::running && c.answer ? 1 : 0);

        std::vector<items::IItem*> next = Feed(t);
        // 3 s, enough for a run to finish if it is going to.
        Step(150);
        EXPECT_EQ(t.finished, c.finishesByItself ? 1 : 0);
        EXPECT_EQ(t.dishes->TotalItemCount(), c.finishesByItself ? 1 : 0);
        EXPECT_EQ(t.holders[0]->UsableItemCount(), 1) << "no cook, nothing taken";
        // Nothing is left to resume in these rows, so they end here.
        if (c.finishesByItself) {
            EXPECT_EQ(t.station->CurrentState(), State::idle);
            EXPECT_FALSE(t.manager->IsBusy());
            continue;
        }
        EXPECT_EQ(t.gotIdle, idleAtCancel) << "an abandoned run announces nothing";
        EXPECT_EQ(t.station->CurrentState(), c.phase);

        // A cook returns: the run resumes with its first ingredients and leaves the new ones.
        t.manager->SetMainChef(chef);
        EXPECT_TRUE(t.manager->IsBusy());
        EXPECT_EQ(t.holders[0]->UsableItemCount(), 1);
        EXPECT_EQ(t.station->holder->TotalItemCount(), 1)
            << "a resumed prep holds its ingredient once";
        ASSERT_TRUE(StepTo([&] { return t.finished == 1; }));
        EXPECT_EQ(t.station->prepStarts, c.prepStartsAfterResume);
        EXPECT_EQ(t.station->mainStarts, c.mainStartsAfterResume);
        EXPECT_EQ(t.station->mainIngredients.back(), Refs(first));
        EXPECT_EQ(t.holders[0]->UsableItemCount(), 1);
        // The bun that waited becomes the next run, whose main phase is one start more than the
        // resumed one.
        ASSERT_TRUE(StepTo([&] { return t.station->mainStarts == c.mainStartsAfterResume + 1; }));
        EXPECT_EQ(t.station->mainIngredients.back(), Refs(next));
    }
}

TEST_F(CookingTableTest, ACookArrivingDuringACancelledFinishJoinsItInsteadOfFinishingTwice) {
    Built& t = Table({&bun}, 4);
    characters::Humanoid* chef = StaffChef("Chef");
    Feed(t);
    t.manager->SetMainChef(chef);
    ASSERT_TRUE(StepTo([&] { return t.station->CurrentState() == State::finishing; }));
    t.manager->SetMainChef(nullptr);
    // Granted, so the manager counts as free while the station is still finishing on its own.
    ASSERT_TRUE(t.manager->TryCancelRun());
    EXPECT_FALSE(t.manager->IsBusy());
    // A returning cook normally resumes a cancelled run by repeating its phase; repeating a finish
    // that is still going would deliver two dishes.
    t.manager->SetMainChef(chef);
    Step(100);
    EXPECT_EQ(t.station->finishStarts, 1);
    EXPECT_EQ(t.dishes->TotalItemCount(), 1);
    EXPECT_EQ(t.station->CurrentState(), State::idle);
    EXPECT_FALSE(t.manager->IsBusy());
}

TEST_F(CookingTableTest, AnIdleRunCannotBeCancelledAndATableWithoutStationNever) {
    Built& idle = Table({&bun}, 4);
    EXPECT_FALSE(idle.manager->TryCancelRun());
    Built& plain = Table({}, 4, {}, false);
    // The first activation starts a run, so the refusals below are not those of an idle manager.
    Step();
    EXPECT_TRUE(plain.manager->IsBusy());
    EXPECT_FALSE(plain.manager->SupportsCancellation());
    EXPECT_FALSE(plain.manager->TryCancelRun());
    EXPECT_TRUE(plain.manager->IsBusy());
}

TEST_F(CookingTableTest, NewIngredientsOfferedToAnInterruptedRunAreLoggedAndIgnored) {
    Built& t = Table({&bun}, 4);
    characters::Humanoid* chef = StaffChef("Chef");
    std::vector<items::IItem*> first = Feed(t);
    t.manager->SetMainChef(chef);
    ASSERT_TRUE(StepTo([&] { return t.station->CurrentState() == State::running; }));
    ASSERT_TRUE(t.manager->TryCancelRun());

    ScopedLogCapture log;
    items::IItem* stray = Make(bun);
    // Handed to Run directly, past the holders, because a table leaves a new bun waiting while an
    // interrupted run still has its own.
    t.manager->Run({Ref<items::IItem>(stray)});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Got new ingredients despite not needing them"));
    // The stray bun must neither replace nor join the set the run was started with.
    EXPECT_EQ(t.station->mainIngredients.back(), Refs(first));
    EXPECT_EQ(t.station->currentIngredients, Refs(first));
}

TEST_F(CookingTableTest, AFrenzyShortensRunsWithAndWithoutAStation) {
    auto* frenzy = scene.CreateObject("Frenzy")->AddComponentWith<frenzy::FrenzyManager>(
        [](frenzy::FrenzyManager& f) { f.multiplier = 2.0f; });
    frenzy->SetIsEnabled(true);

    Built& station = Table({&bun}, 4, [](TestStation& s) { s.requiresChef = false; });
    Feed(station);
    ASSERT_TRUE(StepTo([&] { return station.station->mainStarts == 1; }));
    // 1 s divided by the multiplier 2.
    EXPECT_FLOAT_EQ(station.station->mainDurations[0], 0.5f);

    Built& plain = Table({}, 4, {}, false);
    EXPECT_FLOAT_EQ(plain.manager->Duration(), 0.5f);
    Step(22);  // 0.44 s
    EXPECT_EQ(plain.finished, 0);
    Step(8);  // 0.6 s: the frenzied half of the upgraded second, not the whole of it
    EXPECT_EQ(plain.finished, 1) << "a table without a station is shortened by the frenzy too";

    // Duration follows the frenzy's present state, so its end shows without a new run.
    frenzy->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(plain.manager->Duration(), 1.0f);
}

TEST_F(CookingTableTest, DataRulesRefuseWiringThatWouldCrash) {
    // Gathers the messages of the failed rules from the three objects for the search below.
    test::NoRefsContext ctx("kitchen.json");
    // Built bare, with no reference set, so the required ones are reported.
    kitchen::CookingTable table;
    EXPECT_FALSE(
        ClassRegistry::Global().Of<kitchen::CookingTable>()->CheckRules(&table, ctx, "/objects/0"));
    kitchen::ChefManagerBase manager;
    EXPECT_FALSE(ClassRegistry::Global().Of<kitchen::ChefManagerBase>()->CheckRules(&manager, ctx,
                                                                                    "/objects/1"));
    kitchen::CookingTableIngredientHolder holder;
    EXPECT_FALSE(ClassRegistry::Global().Of<kitchen::CookingTableIngredientHolder>()->CheckRules(
        &holder, ctx, "/objects/2"));
    std::string all;
    for (const std::string& e : ctx.errors()) all += e + "\n";
    // Field names are looked up in the joined text, so a refusal that does not name its field is
    // not enough.
    for (const char* field : {"dishHolder", "chefManager", "dishInfo", "durationUpgrade",
                              "chefPosition", "ingredientInfo"}) {
        EXPECT_NE(all.find(field), std::string::npos) << field << " in\n" << all;
    }
}

}  // namespace

}  // namespace cooking_table_test
