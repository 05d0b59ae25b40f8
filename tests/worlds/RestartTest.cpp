// Quitting in the middle of a run and starting again on the same save folder: what the player
// owns (cash, amounts paid on pads, unlocks, upgrade levels, stock standing on tables) comes
// back exactly, through the real on-disk store. A run dropped without quitting, as a killed
// process is, comes back as its last autosave, whole and consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/EconomyClasses.h"
#include "economy/ListHolder.h"
#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "economy/ScriptableResourceManagerSetter.h"
#include "frame/events/FrameEventClasses.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/store/IDProvider_String.h"
#include "frame/upgrades/UpgradeInfo.h"
#include "frame/upgrades/UpgradeInfo_Float.h"
#include "frame/upgrades/UpgradeInfo_Int.h"
#include "game/Game.h"
#include "items/Formation_Grid.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/ItemsClasses.h"
#include "items/TypedItemHolder.h"
#include "items/TypedItemHolderSaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableClasses.h"

namespace restart_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kFrame = 0.0625f;         // exact in binary, so clocks add up exactly
constexpr double kAutosaveSeconds = 0.5;  // an autosave every 8 frames
constexpr const char* kScene = "Restaurant";
constexpr int kStartingCash = 200;

// The assets of one run; every Application has its own.
struct Kinds {
    economy::ResourceInfo_Generic* cash = nullptr;
    economy::ResourceInfoDatabase* database = nullptr;
    economy::ScriptableResourceManager* slot = nullptr;
    items::ItemInfo* soup = nullptr;
    frame::UpgradeInfo_Int* counterCapacity = nullptr;
    frame::UpgradeInfo_Float* cookSpeed = nullptr;
};

std::string PrefText(const PrefEntry& e) {
    static const char* kTypes[] = {"int", "float", "string"};
    return std::string(kTypes[static_cast<int>(e.type)]) + " " + e.text;
}

std::map<std::string, std::string> EntryMap(const PrefsStore& store) {
    std::map<std::string, std::string> out;
    for (const PrefEntry& e : store.Entries()) out[e.key] = PrefText(e);
    return out;
}

class RestartTest : public ::testing::Test {
protected:
    RestartTest() {
        frame::RegisterFrameEventClasses();
        frame::RegisterFrameSchedulingClasses();
        economy::RegisterEconomyClasses();
        items::RegisterItemsClasses();
        progression::RegisterUnlockableClasses();
    }

    // A fresh process on the save folder: the store opened from disk, the restaurant loaded.
    void Start() {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config;
        config.prefs = std::move(opened).value();
        config.autosaveSeconds = kAutosaveSeconds;
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        preUnlocked = 0;
        MakeKinds();
        app->RegisterScene(kScene, [this](Scene& s) { return Build(s); });
        ASSERT_TRUE(app->LoadScene(kScene));
        Step(2);  // first activations: the purse loads, the stock is restored
    }

    void MakeKinds() {
        AssetDatabase& a = app->assets();
        kinds.cash = &a.Create<economy::ResourceInfo_Generic>("Cash");
        kinds.cash->id = "cash";
        kinds.database = &a.Create<economy::ResourceInfoDatabase>("Resources");
        kinds.database->worldSpecificResourceInfos = {kinds.cash};
        kinds.slot = &a.Create<economy::ScriptableResourceManager>("PlayerPurse");
        kinds.soup = &a.Create<items::ItemInfo>("Soup");
        kinds.soup->id = "soup";
        a.Create<items::ItemHelperData>("ItemHelperData").moveDuration = 0.25f;
        kinds.counterCapacity = &a.Create<frame::UpgradeInfo_Int>("CounterCapacity");
        kinds.counterCapacity->key = "counterCapacity";
        kinds.counterCapacity->values = {{4, {0}}, {6, {50}}, {8, {120}}};
        kinds.cookSpeed = &a.Create<frame::UpgradeInfo_Float>("CookSpeed");
        kinds.cookSpeed->key = "cookSpeed";
        kinds.cookSpeed->values = {{1.0f, {0}}, {1.25f, {30}}, {1.5f, {90}}};
    }

    static frame::IDProvider* Id(SceneObject* o, const std::string& id) {
        return o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
    }

    // The purse, a grill pad and a serving-table pad whose unlocked content is the counter
    // holding saved stock, laid out as a level lays them out.
    Status Build(Scene& s) {
        SceneObject* templ = s.CreateObject("SoupTemplate");
        templ->SetActive(false);
        auto* item = templ->AddComponent<items::Item>();
        item->itemInfo = kinds.soup;
        kinds.soup->itemTemplate = Ref<items::Item>(item);

        SceneObject* purseObject = s.CreateObject("purse");
        frame::IDProvider* purseId = Id(purseObject, "player_w1");
        auto* purse = purseObject->AddComponentWith<economy::ResourceManager>(
            [&](economy::ResourceManager& m) {
                m.idProvider = Ref<frame::IDProvider>(purseId);
                m.defaultResources = {economy::ResourcePack(kinds.cash, kStartingCash)};
                m.resourceInfoDatabase = kinds.database;
            });
        purseObject->AddComponentWith<economy::ScriptableResourceManagerSetter>(
            [&](economy::ScriptableResourceManagerSetter& setter) {
                setter.slot = kinds.slot;
                setter.resourceManager = Ref<economy::ResourceManager>(purse);
            });

        MakePad(s, "grill", 100, 0.05f);
        SceneObject* tableContent = MakePad(s, "table", 10, 0.5f);

        SceneObject* counterObject = s.CreateObject("counter", &tableContent->transform());
        auto* grid = counterObject->AddComponentWith<items::Formation_Grid>(
            [](items::Formation_Grid& g) { g.cellSize = glm::vec3(1.0f); });
        auto* counter =
            counterObject->AddComponentWith<items::TypedItemHolder>([&](items::TypedItemHolder& h) {
                h.capacityUpgrade = kinds.counterCapacity;
                h.formation = Ref<items::Formation>(grid);
                h.SetAllowedItems(kinds.soup);
            });
        frame::IDProvider* counterId = Id(counterObject, "counter_w1");
        counterObject->AddComponentWith<items::TypedItemHolderSaveManager>(
            [&](items::TypedItemHolderSaveManager& m) {
                m.itemHolder = Ref<items::TypedItemHolder>(counter);
                m.idProvider = Ref<frame::IDProvider>(counterId);
            });
        return Status::Ok();
    }

    // Returns the unlocked content's object.
    SceneObject* MakePad(Scene& s, const std::string& id, int price, float ratio) {
        SceneObject* root = s.CreateObject(id);
        SceneObject* pad = s.CreateObject(id + "-pad", &root->transform());
        SceneObject* locked = s.CreateObject(id + "-locked", &root->transform());
        SceneObject* unlocked = s.CreateObject(id + "-unlocked", &root->transform());
        auto* animator = unlocked->AddComponent<Animator>();
        auto* trigger = pad->AddComponent<characters::PlayerTrigger>();
        frame::IDProvider* ids = Id(root, id);
        auto* u = root->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& p) {
            p.content = Ref<SceneObject>(pad);
            p.requiredResource = kinds.cash;
            p.price = price;
            p.priceRatioPerPayment = ratio;
            p.timeBetweenPayments = AnimationCurve::Constant(0, 100, 2 * kFrame);
            p.lockedGroup = Ref<SceneObject>(locked);
            p.unlockTrigger = Ref<characters::PlayerTrigger>(trigger);
            p.unlockedGroup = Ref<Animator>(animator);
            p.idProvider = Ref<frame::IDProvider>(ids);
            p.playerScriptableResourceManager = kinds.slot;
        });
        u->PreUnlocked.Add(this, &RestartTest::OnPreUnlocked);
        return unlocked;
    }
    void OnPreUnlocked(progression::Unlockable*) { ++preUnlocked; }

    template <class T>
    T* Get(const std::string& objectName) const {
        SceneObject* o = app->Find(objectName);
        return o ? o->GetComponent<T>() : nullptr;
    }
    economy::ResourceManager* Purse() const { return Get<economy::ResourceManager>("purse"); }
    progression::Unlockable* Pad(const std::string& id) const {
        return Get<progression::Unlockable>(id);
    }
    items::TypedItemHolder* Counter() const { return Get<items::TypedItemHolder>("counter"); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Frame(kFrame);
    }
    // The player standing on a pad: one stay a frame, a payment every second frame.
    void Stand(const std::string& id, int frames) {
        auto* trigger = Get<characters::PlayerTrigger>(id + "-pad");
        ASSERT_NE(trigger, nullptr) << id << " pad is not available";
        for (int i = 0; i < frames; ++i) {
            trigger->onStay.Invoke(nullptr);
            Step();
        }
    }
    void AddStock(int placed, int flying) {
        for (int i = 0; i < placed + flying; ++i) {
            items::IItem* soup = kinds.soup->Template()->Create();
            ASSERT_NE(soup, nullptr);
            const bool added = i < placed ? items::ItemHelper::AddItemImmediate(soup, Counter())
                                          : items::ItemHelper::AddItem(soup, Counter());
            ASSERT_TRUE(added);
        }
    }

    // What the player sees and owns, read from the live components.
    std::map<std::string, std::string> Observe() const {
        std::map<std::string, std::string> seen;
        if (economy::ResourceManager* purse = Purse()) {
            std::string contents;
            for (const economy::ResourcePack& p : purse->resources)
                contents += (p.resourceInfo ? p.resourceInfo->Id() : "?") + ":" +
                            std::to_string(p.count) + " ";
            seen["purse"] = contents;
        }
        for (const char* id : {"grill", "table"}) {
            const progression::Unlockable* u = Pad(id);
            if (!u) continue;
            const std::string k = id;
            seen[k + ".paid"] = std::to_string(u->PaidPrice());
            seen[k + ".unlocked"] = u->IsUnlocked() ? "yes" : "no";
            seen[k + ".once"] = progression::Unlockable::GetUnlockedOnce(id) ? "yes" : "no";
            seen[k + ".look"] =
                std::string(u->unlockedGroup->sceneObject().activeSelf() ? "unlocked" : "-") +
                (u->lockedGroup->activeSelf() ? "locked" : "-");
        }
        seen["counterCapacity"] = std::to_string(kinds.counterCapacity->Index()) + " -> " +
                                  std::to_string(kinds.counterCapacity->CurrentValue());
        seen["cookSpeed"] = std::to_string(kinds.cookSpeed->Index()) + " -> " +
                            std::to_string(kinds.cookSpeed->CurrentValue());
        // Items still flying in count: they are in the holder once they land.
        if (const items::TypedItemHolder* counter = Counter())
            seen["counter"] = std::to_string(counter->TotalItemCount());
        return seen;
    }

    // The folder's store as a new process reads it, key by key.
    std::map<std::string, std::string> OnDisk() const {
        auto opened = PrefsStore::Open(save.path());
        EXPECT_TRUE(opened.ok()) << opened.error();
        return opened.ok() ? EntryMap(**opened) : std::map<std::string, std::string>{};
    }

    test::TempDir save;
    int preUnlocked = 0;
    Kinds kinds;
    std::unique_ptr<Application> app;
};

TEST_F(RestartTest, QuittingMidRunAndRestartingRestoresEveryValueExactly) {
    // Three sessions on one folder; each starts from what the one before left.
    std::map<std::string, std::string> before;
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ASSERT_NO_FATAL_FAILURE(Start());
        if (session > 0) {
            EXPECT_EQ(Observe(), before);
            EXPECT_EQ(preUnlocked, 0) << "a restored unlock appears without its animation";
            EXPECT_EQ(Counter()->UsableItemCount(), Counter()->TotalItemCount())
                << "restored stock stands in place";
        }
        switch (session) {
            case 0:
                Stand("table", 4);  // 5 + 5: unlocked, the counter appears
                Stand("grill", 5);  // 5, 5, 5
                Purse()->AddResource(kinds.cash, 17, true);
                kinds.counterCapacity->Upgrade();  // capacity 6: the stock below needs it
                kinds.cookSpeed->FullUpgrade();
                AddStock(3, 2);  // two still flying when the player quits
                break;
            case 1:
                Stand("grill", 3);
                ASSERT_EQ(Counter()->ReleaseAllUsableItems().size(), 5u);
                AddStock(1, 0);
                break;
            default:
                break;
        }
        before = Observe();
        app->Quit();
        const std::map<std::string, std::string> quitting = EntryMap(app->prefs());
        app.reset();
        // Byte for byte what the quitting run held, and nothing pending was dropped.
        EXPECT_EQ(OnDisk(), quitting);
    }
    // The figures themselves, so that a run that restores nothing cannot pass by itself.
    EXPECT_EQ(before.at("purse"), "cash:182 ");  // 200 - 10 - 15 + 17 - 10
    EXPECT_EQ(before.at("grill.paid"), "25");
    EXPECT_EQ(before.at("table.look"), "unlocked-");
    EXPECT_EQ(before.at("grill.look"), "-locked");
    EXPECT_EQ(before.at("counterCapacity"), "1 -> 6");
    EXPECT_EQ(before.at("cookSpeed"), "2 -> 1.500000");
    EXPECT_EQ(before.at("counter"), "1");
}

TEST_F(RestartTest, ARunDroppedWithoutQuittingComesBackAsItsLastAutosave) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Stand("table", 4);
    Stand("grill", 3);
    kinds.counterCapacity->Upgrade();
    AddStock(4, 0);
    Purse()->AddResource(kinds.cash, 9, true);
    // A payment is written to the store at once; the purse only when the autosave asks
    // every component for its state. Both must reach the disk in the same save.
    ASSERT_TRUE(app->prefs().HasUnsavedChanges());
    for (int i = 0; i < 16 && app->prefs().HasUnsavedChanges(); ++i) Step();
    ASSERT_FALSE(app->prefs().HasUnsavedChanges()) << "no autosave within two intervals";
    const std::map<std::string, std::string> autosaved = Observe();
    EXPECT_EQ(autosaved.at("purse"), "cash:189 ");  // 200 - 10 - 10 + 9
    const std::map<std::string, std::string> durable = OnDisk();

    // Less than one interval of play after it, then the process is gone.
    Stand("grill", 2);
    Purse()->AddResource(kinds.cash, 40, true);
    kinds.counterCapacity->Upgrade();
    AddStock(1, 0);
    ASSERT_NE(Observe(), autosaved);
    EXPECT_EQ(OnDisk(), durable) << "an autosave ran during the step meant to be lost";
    app.reset();  // no Quit: nothing more is saved

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Observe(), autosaved);
}

// The shipped first restaurant, booted from the real data as the game starts and played by the
// autoplayer for two game minutes, then quit and booted again on the same folder.
class World1RestartTest : public ::testing::Test {
protected:
    void Boot(bool autoplay) {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config;
        config.prefs = std::move(opened).value();
        config.dataDir = BISTRO_DATA_DIR;
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        AudioOutput::Set(*app, std::make_unique<SilentAudioOutput>());
        ASSERT_TRUE(game::PrepareGame(*app).ok());
        ASSERT_TRUE(app->LoadScene(0));
        if (autoplay) autoplay::AutoPlayer::Install(*app);
        for (int i = 0; i < 750 && !(app->activeScene() && app->activeScene()->name() == "World1");
             ++i)
            app->Frame(0.02f);
        ASSERT_TRUE(app->activeScene() && app->activeScene()->name() == "World1");
        Step(5);  // first activations: purses load, stock is restored
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app->Frame(0.02f);
    }
    frame::UpgradeInfo* Upgrade(const std::string& key) const {
        for (frame::UpgradeInfo* u : app->assets().All<frame::UpgradeInfo>())
            if (u->key == key) return u;
        return nullptr;
    }
    // Everything the player keeps in this world, as the store holds it.
    std::map<std::string, std::string> Kept() const {
        std::vector<std::string> upgradeKeys;
        for (frame::UpgradeInfo* u : app->assets().All<frame::UpgradeInfo>())
            upgradeKeys.push_back(u->key);
        std::map<std::string, std::string> kept;
        for (const PrefEntry& e : app->prefs().Entries()) {
            const bool family = e.key.rfind("unlockable", 0) == 0 ||
                                e.key.rfind("resources_", 0) == 0 ||
                                e.key.rfind("itemCount_", 0) == 0;
            const bool upgrade =
                std::find(upgradeKeys.begin(), upgradeKeys.end(), e.key) != upgradeKeys.end();
            if (family || upgrade) kept[e.key] = PrefText(e);
        }
        return kept;
    }

    test::TempDir save;
    std::unique_ptr<Application> app;
};

TEST_F(World1RestartTest, TwoAutoplayedMinutesComeBackExactlyAfterARestart) {
    {
        // A purse to spend, so that pads get paid and unlocked along the way.
        auto seeded = PrefsStore::Open(save.path());
        ASSERT_TRUE(seeded.ok()) << seeded.error();
        (*seeded)->SetString("resources_w1_cash", R"({"list":[{"id":"cash","count":400}]})");
        ASSERT_TRUE((*seeded)->Save());
    }
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    frame::UpgradeInfo* tableCapacity = Upgrade("w1_burgerTableCapacity");
    ASSERT_NE(tableCapacity, nullptr);
    tableCapacity->Upgrade();  // as the upgrade screen does
    // Quit between two autosaves, so that what the last seconds changed rides on the quit alone.
    Step(static_cast<int>(122.6f / 0.02f));
    app->Quit();
    const std::map<std::string, std::string> kept = Kept();
    ASSERT_TRUE(kept.count("resources_w1_cash"));
    EXPECT_NE(kept.at("resources_w1_cash"), R"(string {"list":[{"id":"cash","count":400}]})")
        << "two minutes of play changed nothing in the purse";
    app.reset();

    ASSERT_NO_FATAL_FAILURE(Boot(false));
    // The live restaurant, compared with what was kept.
    auto stored = [&](const std::string& key) -> std::string {
        auto it = kept.find(key);
        return it == kept.end() ? std::string("<absent>") : it->second;
    };
    for (economy::ResourceManager* m : app->FindObjectsOfType<economy::ResourceManager>()) {
        if (!m->save) continue;
        economy::ListHolder_SerializableResourcePack list;
        for (const economy::ResourcePack& p : m->resources)
            list.list.push_back(p.GetSerializable());
        EXPECT_EQ("string " + economy::ToJsonText(list),
                  stored(economy::ResourceManager::GetSaveKey(m->Id())))
            << m->sceneObject().name();
    }
    for (items::TypedItemHolderSaveManager* m :
         app->FindObjectsOfType<items::TypedItemHolderSaveManager>()) {
        const std::string key = items::TypedItemHolderSaveManager::GetPlayerPrefsKey(m->ID());
        if (!kept.count(key)) continue;
        ASSERT_NE(m->ItemHolder(), nullptr);
        EXPECT_EQ("int " + std::to_string(m->ItemHolder()->TotalItemCount()), kept.at(key)) << key;
    }
    for (progression::Unlockable* u : app->FindObjectsOfType<progression::Unlockable>(true)) {
        const bool unlocked = stored(progression::Unlockable::GetUnlockedKey(u->ID())) == "int 1";
        EXPECT_EQ(u->IsUnlocked(), unlocked) << u->ID();
        if (u->unlockedGroup) {
            EXPECT_EQ(u->unlockedGroup->sceneObject().activeSelf(), unlocked) << u->ID();
        }
    }
    tableCapacity = Upgrade("w1_burgerTableCapacity");
    ASSERT_NE(tableCapacity, nullptr);
    EXPECT_EQ(tableCapacity->Index(), 1);
    // And quitting at once writes back exactly what was read.
    app->Quit();
    EXPECT_EQ(Kept(), kept);
}

}  // namespace

}  // namespace restart_test
