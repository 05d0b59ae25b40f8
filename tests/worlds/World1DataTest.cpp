// The shipped world 1, loaded from the real data folder through the boot scene exactly as the
// game starts, and played headless: it must run without a logged error and hold what the
// design plan promises (the unlock order, the shelves, the pads' wiring, walkable floors).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerItemHolder.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerOrderProviderImpl.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DishTable.h"
#include "customers/Humanoid_Customer.h"
#include "economy/ResourceInfo.h"
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "frame/store/IDProvider_String.h"
#include "game/Game.h"
#include "items/ItemGenerator.h"
#include "items/ItemHelper.h"
#include "items/ItemInfo.h"
#include "items/TypedItemHolder.h"
#include "kitchen/CookingTable.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshQuery.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableProgressionManager.h"

namespace world1_data_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kDt = 0.02f;

struct World1DataTest : ::testing::Test {
    ScopedLogCapture log;  // before the application: its teardown may still log
    Application app{Config()};

    static AppConfig Config() {
        AppConfig config;
        config.dataDir = BISTRO_DATA_DIR;
        return config;
    }

    World1DataTest() { AudioOutput::Set(app, std::make_unique<SilentAudioOutput>()); }

    // Boots as the game does: the boot scene, whose world index loads world 1.
    void Boot() {
        ASSERT_TRUE(game::PrepareGame(app).ok());
        ASSERT_TRUE(app.LoadScene(0));
        const int frames =
            StepUntil([&] { return app.activeScene() && app.activeScene()->name() == "World1"; },
                      static_cast<int>(15 / kDt));
        ASSERT_GE(frames, 0) << "world 1 never became the active scene";
        Step(5);  // the navigation mesh and the first-activation hooks settle
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Frame(kDt);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kDt))); }
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            app.Frame(kDt);
            if (done()) return i;
        }
        return -1;
    }

    void ExpectNoErrors() {
        for (const LogLine& l : log.lines())
            if (l.level == LogLevel::Error) ADD_FAILURE() << "logged: " << l.text;
    }

    // The pads in their designed order: the plan numbers them, and so do their names.
    std::vector<progression::Unlockable*> Pads() const {
        auto pads = app.FindObjectsOfType<progression::Unlockable>(true);
        std::sort(pads.begin(), pads.end(), [](auto* a, auto* b) {
            return a->sceneObject().name() < b->sceneObject().name();
        });
        return pads;
    }
    // The pads in their designed order: the one that waits for nothing, then each one that
    // waits for the pad before it. Stops early if the order is not one chain.
    std::vector<progression::Unlockable*> Chain() const {
        const auto all = Pads();
        auto* order = app.FindObjectOfType<progression::UnlockableProgressionManager>();
        std::vector<progression::Unlockable*> chain;
        if (!order) return chain;
        progression::Unlockable* previous = nullptr;
        for (std::size_t n = 0; n < all.size(); ++n) {
            progression::Unlockable* next = nullptr;
            for (auto* p : all)
                if (order->FindRequirement(p) == previous &&
                    std::find(chain.begin(), chain.end(), p) == chain.end()) {
                    next = p;
                    break;
                }
            if (!next) break;
            chain.push_back(next);
            previous = next;
        }
        return chain;
    }
    progression::Unlockable* Pad(const std::string& id) const {
        for (auto* p : Pads())
            if (p->ID() == id) return p;
        ADD_FAILURE() << "no pad " << id;
        return nullptr;
    }
    characters::Humanoid_Player* Cook() const {
        return app.FindObjectOfType<characters::Humanoid_Player>();
    }
    economy::ResourceManager* Purse() {
        auto* slot = app.assets().Load<economy::ScriptableResourceManager>("PlayerResourceManager");
        return slot ? slot->Manager() : nullptr;
    }
    economy::ResourceInfo* Cash() { return app.assets().Load<economy::ResourceInfo>("WorldCash"); }
    static glm::vec3 PadSpot(progression::Unlockable* pad) {
        return pad->content->transform().position();
    }
    // The object at "Parent/Child" (names) in the world scene, however deep the parent is.
    SceneObject* Named(const std::string& path) const {
        const auto slash = path.find('/');
        for (const auto& o : app.activeScene()->objects()) {
            if (o->name() != path.substr(0, slash)) continue;
            if (Transform* t = o->transform().Find(path.substr(slash + 1)))
                return &t->sceneObject();
        }
        return nullptr;
    }
    void Warp(glm::vec3 to) { ASSERT_TRUE(Cook()->GetComponent<NavMeshAgent>()->Warp(to)); }
};

TEST_F(World1DataTest, RunsAMinuteFromTheBootSceneWithNoErrorAndItsShelvesFill) {
    Boot();
    ASSERT_NE(Cook(), nullptr);
    ASSERT_NE(Purse(), nullptr) << "the player's purse is not in the slot pads pay from";
    const double start = app.time().time;
    StepSeconds(60);
    EXPECT_GE(app.time().time - start, 59.9);
    ExpectNoErrors();
    EXPECT_EQ(app.activeScene()->name(), "World1");

    // Nine ingredient shelves; the two the restaurant opens with have filled up, one item
    // every 1.5 s, and the rest wait behind their pads.
    std::set<std::string> kinds;
    int running = 0;
    for (auto* g : app.FindObjectsOfType<items::ItemGenerator>(true)) {
        ASSERT_NE(g->itemInfo, nullptr);
        kinds.insert(g->itemInfo->Id());
        items::TypedItemHolder* shelf = g->itemHolder.Get();
        ASSERT_NE(shelf, nullptr);
        EXPECT_TRUE(shelf->IsAllowed(g->itemInfo))
            << "a shelf refuses what it makes: " << g->itemInfo->Id();
        if (!g->sceneObject().activeInHierarchy()) continue;
        ++running;
        EXPECT_EQ(shelf->UsableItemCount(), shelf->Capacity()) << g->sceneObject().name();
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"bun", "patty", "lettuce", "tomato", "potato", "milk",
                                            "strawberry", "bread", "cheese"}));
    EXPECT_EQ(running, 2);
}

TEST_F(World1DataTest, TwentyFourPadsRiseInPriceEndAtTheTravelPointAndSaveUnderTheirOwnIds) {
    Boot();
    ASSERT_EQ(Pads().size(), 24u);
    const auto pads = Chain();
    ASSERT_EQ(pads.size(), 24u) << "the pads are not one chain";
    for (std::size_t i = 1; i < pads.size(); ++i) {
        EXPECT_GT(pads[i]->price, pads[i - 1]->price) << pads[i]->sceneObject().name();
        // Roughly geometric, never a jump: the plan's x1.25 per pad, give or take.
        EXPECT_LE(pads[i]->price, pads[i - 1]->price * 16 / 10) << pads[i]->sceneObject().name();
    }
    // The washer comes first: plates pile up from the first customer on.
    EXPECT_EQ(pads.front()->ID(), "w1_unlock_dishWasher");
    EXPECT_EQ(pads.front()->price, 15);
    // One new goal at a time: each pad waits for the one before it, and a fresh save shows
    // only the first.
    auto* order = app.FindObjectOfType<progression::UnlockableProgressionManager>();
    ASSERT_NE(order, nullptr);
    for (std::size_t i = 0; i < pads.size(); ++i) {
        EXPECT_EQ(order->FindRequirement(pads[i]), i == 0 ? nullptr : pads[i - 1])
            << pads[i]->sceneObject().name();
        EXPECT_EQ(pads[i]->IsAvailable(), i == 0) << pads[i]->sceneObject().name();
    }
    EXPECT_EQ(pads.back()->price, 505);
    // The last pad brings the travel point, and no other pad does.
    for (auto* p : pads) {
        const bool travel =
            p->unlockedGroup && p->unlockedGroup->sceneObject().transform().Find("TravelPoint");
        EXPECT_EQ(travel, p == pads.back()) << p->sceneObject().name();
    }
    // Saved progress is per id: two objects sharing one would share their save.
    std::map<std::string, std::string> owners;
    for (auto* id : app.FindObjectsOfType<frame::IDProvider_String>(true)) {
        const auto [it, fresh] = owners.emplace(id->ID(), id->sceneObject().name());
        EXPECT_TRUE(fresh) << id->ID() << " is used by " << it->second << " and "
                           << id->sceneObject().name();
    }
    for (auto* p : pads) {
        EXPECT_FALSE(p->IsUnlocked()) << "a fresh save starts with every pad locked";
        ASSERT_TRUE(p->unlockedGroup) << p->sceneObject().name() << " unlocks nothing";
        EXPECT_FALSE(p->unlockedGroup->sceneObject().activeInHierarchy())
            << p->sceneObject().name();
        EXPECT_EQ(p->requiredResource, Cash()) << p->sceneObject().name();
    }
}

TEST_F(World1DataTest, StandingOnThePadPaysItAndTheContentPopsInAndReportsTheUnlock) {
    Boot();
    progression::Unlockable* pad = Pad("w1_unlock_table1Seats");
    ASSERT_NE(pad, nullptr);
    SceneObject* seat3 = Named("Table1/Seat3");
    ASSERT_NE(seat3, nullptr);
    EXPECT_FALSE(seat3->activeInHierarchy()) << "table 1 opens with two seats";
    // Its pad waits for the washer's.
    EXPECT_FALSE(pad->IsAvailable());
    Pad("w1_unlock_dishWasher")->ForceUnlock();
    ASSERT_GE(StepUntil([&] { return pad->IsAvailable(); }, static_cast<int>(8 / kDt)), 0)
        << "the washer's unlock never made the next pad available";
    int unlocked = 0;
    EventConnection c = pad->Unlocked.Connect([&](progression::Unlockable*) { ++unlocked; });
    Purse()->AddResource(Cash(), pad->price + 5, true);
    Warp(PadSpot(pad));
    const int frames = StepUntil([&] { return unlocked > 0; }, static_cast<int>(8 / kDt));
    ASSERT_GE(frames, 0) << "paid " << pad->PaidPrice() << " of " << pad->price;
    EXPECT_TRUE(pad->IsUnlocked());
    EXPECT_EQ(Purse()->GetResourceCount(Cash()), 5);
    EXPECT_FALSE(pad->content->activeInHierarchy()) << "the pad stays after it was paid";
    EXPECT_TRUE(pad->unlockedGroup->sceneObject().activeInHierarchy());
    EXPECT_TRUE(seat3->activeInHierarchy()) << "the pad brought seats 3 and 4";
    ExpectNoErrors();
}

TEST_F(World1DataTest, TheCookTakesFromAShelfByStandingInFrontOfIt) {
    Boot();
    StepSeconds(7);  // a full shelf of buns
    items::TypedItemHolder* shelf = nullptr;
    for (auto* g : app.FindObjectsOfType<items::ItemGenerator>())
        if (g->itemInfo->Id() == "bun") shelf = g->itemHolder.Get();
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->UsableItemCount(), shelf->Capacity());
    characters::PlayerItemHolder* hands = Cook()->GetItemHolder();
    ASSERT_NE(hands, nullptr);
    Warp(shelf->transform().TransformPoint(glm::vec3(0, 0, -0.9f)));
    StepSeconds(2);
    EXPECT_EQ(hands->TotalItemCount(), hands->Capacity());
    EXPECT_EQ(hands->Capacity(), 3);
    ExpectNoErrors();
}

TEST_F(World1DataTest, TheFirstStoveCooksABurgerThatTheCookCarriesToItsServingTable) {
    Boot();
    kitchen::CookingTable* stove = nullptr;
    for (auto* t : app.FindObjectsOfType<kitchen::CookingTable>())
        if (t->sceneObject().name() == "Stove1") stove = t;
    ASSERT_NE(stove, nullptr) << "the restaurant opens with a stove";
    ASSERT_EQ(stove->DishInfo()->Id(), "burger");
    // A bun and a patty in its trays, as if the cook had brought them.
    for (const auto& tray : stove->IngredientHolders()) {
        items::ItemInfoBase* kind = tray->ingredientInfo;
        ASSERT_NE(kind, nullptr);
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(kind->Template()->Create(), tray.Get()));
    }
    // The cook walks up: it is taken to the cook's spot and cooks (3 s), then may go.
    Warp(stove->transform().TransformPoint(glm::vec3(0, 0, -1.0f)));
    const int cooked = StepUntil([&] { return stove->DishHolder()->UsableItemCount() == 1; },
                                 static_cast<int>(8 / kDt));
    ASSERT_GE(cooked, 0) << "no burger came out";
    EXPECT_GT(cooked * kDt, 2.5f) << "the run took the stove's cooking time";

    // Standing in front, the cook picks it up; at the burger table's kitchen side it goes down.
    characters::PlayerItemHolder* hands = Cook()->GetItemHolder();
    StepUntil([&] { return hands->UsableItemCount() == 1; }, static_cast<int>(3 / kDt));
    ASSERT_EQ(hands->UsableItemCount(), 1) << "the cook never took the burger";
    items::TypedItemHolder* servingTable = nullptr;
    for (auto* h : app.FindObjectsOfType<items::TypedItemHolder>())
        if (h->sceneObject().name() == "BurgerServingTable") servingTable = h;
    ASSERT_NE(servingTable, nullptr);
    Warp(servingTable->transform().TransformPoint(glm::vec3(0, 0, 0.95f)));
    StepSeconds(1.5f);
    EXPECT_EQ(servingTable->UsableItemCount(), 1);
    EXPECT_EQ(hands->TotalItemCount(), 0);
    ExpectNoErrors();
}

TEST_F(World1DataTest, CustomersComeInAndLineUpAtTheBurgerTable) {
    Boot();
    customers::DishTable* burgers = nullptr;
    for (auto* t : app.FindObjectsOfType<customers::DishTable>())
        if (t->dish && t->dish->Id() == "burger") burgers = t;
    ASSERT_NE(burgers, nullptr);
    // Burgers are the only dish at first, so every customer wants one and walks to its line.
    const int frames = StepUntil(
        [&] {
            for (auto* c : app.FindObjectsOfType<customers::Humanoid_Customer>())
                if (burgers->queue->IsCustomerStandingInQueue(c)) return true;
            return false;
        },
        static_cast<int>(30 / kDt));
    EXPECT_GE(frames, 0) << app.FindObjectsOfType<customers::Humanoid_Customer>().size()
                         << " customers inside";
    EXPECT_EQ(app.FindObjectsOfType<customers::Humanoid_Customer>().size(), 3u)
        << "the opening limit";
    ExpectNoErrors();
}

// A regular customer collects its whole order before it sits and puts it all on its plate area;
// hands or a plate area smaller than the largest order would hold that customer for good.
TEST_F(World1DataTest, CustomersCanCarryTheLargestOrderAndEverySeatCanHoldIt) {
    Boot();
    int largest = 0;
    for (auto* impl : app.FindObjectsOfType<customers::CustomerOrderProviderImpl>(true))
        largest = std::max(largest, impl->MaximumTotalItemCount());
    ASSERT_GT(largest, 0);
    auto spawners = app.FindObjectsOfType<customers::CustomerSpawner>(true);
    ASSERT_FALSE(spawners.empty());
    for (auto* spawner : spawners) {
        customers::Humanoid_Customer* regular = spawner->customerTemplate.Get();
        ASSERT_NE(regular, nullptr);
        ASSERT_NE(regular->ItemHolder(), nullptr);
        EXPECT_GE(regular->ItemHolder()->Capacity(), largest) << regular->sceneObject().name();
    }
    auto seats = app.FindObjectsOfType<customers::DiningSeatItemHolder>(true);
    ASSERT_FALSE(seats.empty());
    for (auto* seat : seats) EXPECT_GE(seat->Capacity(), largest) << seat->sceneObject().name();
}

TEST_F(World1DataTest, EveryPadCanBeWalkedToOnceTheSideRoomIsOpen) {
    Boot();
    const glm::vec3 start = Cook()->transform().position();
    std::vector<progression::Unlockable*> sideRoom;
    for (auto* p : Pads()) {
        if (PadSpot(p).z > 6.2f) {
            sideRoom.push_back(p);
            continue;
        }
        EXPECT_EQ(NavMeshQuery::CalculatePath(app, start, PadSpot(p)).status,
                  NavMeshPathStatus::Complete)
            << p->sceneObject().name();
    }
    ASSERT_EQ(sideRoom.size(), 2u) << "the salad corner's shelves and board";
    for (auto* p : sideRoom)
        EXPECT_NE(NavMeshQuery::CalculatePath(app, start, PadSpot(p)).status,
                  NavMeshPathStatus::Complete)
            << p->sceneObject().name() << " is reachable through the closed door";

    Pad("w1_unlock_sideRoom")->ForceUnlock();
    Step(3);  // the door goes and the mesh is rebuilt at the end of the frame
    for (auto* p : sideRoom)
        EXPECT_EQ(NavMeshQuery::CalculatePath(app, start, PadSpot(p)).status,
                  NavMeshPathStatus::Complete)
            << p->sceneObject().name();
    ExpectNoErrors();
}

}  // namespace

}  // namespace world1_data_test
