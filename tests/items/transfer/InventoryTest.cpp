/*
 * Drives a keyed item counter and its persistence through a small application, checking amounts,
 * change events and the text left in the preferences. Bags are built in a scene, and their changes
 * reach a list of strings through a listener. Storing bags are built inactive and then switched
 * on, because activation is when the saved text is read back. A listener added before that switch
 * therefore sees the restored amounts as ordinary changes from 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryStoringManager.h"
#include "items/inventory/ScriptableInventory.h"
#include "items/inventory/ScriptableInventoryConnector.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace inventory_test {

using namespace bistro;
using namespace bistro::platform;
namespace inv = bistro::TandriAssets::Inventory;
using Lines = std::vector<std::string>;

namespace {

struct InventoryTest : ::testing::Test {
    // Declared before the application, so it is destroyed after it: a listener that still fires
    // while the application is torn down finds a live list.
    Lines changes;
    Application app;
    Scene& scene = app.CreateScene("t");

    inv::Inventory* MakeInventory(const char* name = "bag") {
        return scene.CreateObject(name)->AddComponent<inv::Inventory>();
    }
    // An inventory with its storing manager, built inactive so that the designer's values
    // are in place when the manager is created, as they are when a scene loads.
    inv::Inventory* MakeStored(const char* name, const char* key, bool saveOnChanges) {
        SceneObject* o = scene.CreateObject(name);
        o->SetActive(false);
        auto* bag = o->AddComponent<inv::Inventory>();
        auto* store = o->AddComponent<inv::InventoryStoringManager>();
        store->inventoryPrefsKey = key;
        store->saveOnInventoryChanges = saveOnChanges;
        return bag;
    }
    void Watch(inv::Inventory* i) { i->ItemValueChangedEvent.Add(this, &InventoryTest::OnChange); }
    // Removal has to name the same object and method pair that Watch added.
    void Unwatch(inv::Inventory* i) {
        i->ItemValueChangedEvent.Remove(this, &InventoryTest::OnChange);
    }
    // Formats a change as name:old->new, with @ and the source object's name only when a transform
    // came with it, such as gem:3->4@shelf.
    void OnChange(const std::string& n, int o, int v, Transform* from) {
        changes.push_back(n + ":" + std::to_string(o) + "->" + std::to_string(v) +
                          (from ? "@" + from->sceneObject().name() : ""));
    }
};

TEST_F(InventoryTest, AddRemoveAndHasItem) {
    inv::Inventory* bag = MakeInventory();
    Watch(bag);
    Transform& shelf = scene.CreateObject("shelf")->transform();

    bag->Add("gem", 3);
    bag->Add("gem", &shelf);
    // Adding 0 still creates an entry and raises an event, 0->0.
    bag->Add("key", 0);
    bag->Remove("gem", 5);   // more than present: nothing, no event
    bag->Remove("coin", 1);  // absent: nothing
    bag->Remove("gem", 2, &shelf);

    EXPECT_EQ(changes, (Lines{"gem:0->3", "gem:3->4@shelf", "key:0->0", "gem:4->2@shelf"}));
    // Sums amounts, not entries: gem 3 + 1 - 2 = 2, plus key 0. The round trip test below, with 3
    // + 5 = 8, tells the two readings apart.
    EXPECT_EQ(bag->ItemsCount(), 2);
    int amount = -1;
    EXPECT_TRUE(bag->HasItem("gem", amount));
    EXPECT_EQ(amount, 2);
    EXPECT_FALSE(bag->HasItem("key", amount)) << "an entry at 0 is not held";
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(bag->HasItem("coin", amount));
    EXPECT_EQ(bag->GetItemAmount("gem"), 2);
    Unwatch(bag);
}

TEST_F(InventoryTest, StoreRoundTripKeepsInsertionOrder) {
    inv::Inventory* first = MakeStored("bag", "bagItems", true);
    first->sceneObject().SetActive(true);
    first->Add("zebra", 2);
    EXPECT_EQ(app.prefs().GetString("bagItems"), R"({"zebra":2})") << "saved on each change";
    first->Add("apple", 5);
    // Raising zebra to 3 after apple came in must not move it behind apple.
    first->Add("zebra", 1);
    app.Destroy(&first->sceneObject());
    EXPECT_EQ(app.prefs().GetString("bagItems"), R"({"zebra":3,"apple":5})");

    inv::Inventory* bag = MakeStored("bag2", "bagItems", false);
    // Has to come before activation, which is when the restore raises its events.
    Watch(bag);
    bag->sceneObject().SetActive(true);
    EXPECT_EQ(changes, (Lines{"zebra:0->3", "apple:0->5"}));
    EXPECT_EQ(bag->ItemsCount(), 8);
    EXPECT_EQ(inv::InventoryStoringManager::ToStoredText(bag->InventoryItems()),
              R"({"zebra":3,"apple":5})");
    Unwatch(bag);
}

TEST_F(InventoryTest, SavesOnPauseAndQuitWithoutListening) {
    inv::Inventory* bag = MakeStored("bag", "k", false);
    bag->sceneObject().SetActive(true);
    bag->Add("a", 1);
    EXPECT_FALSE(app.prefs().HasKey("k"));
    app.SetPaused(true);
    EXPECT_EQ(app.prefs().GetString("k"), R"({"a":1})");
    // Changed while paused, so the stored text stays as the pause left it until the quit writes b
    // as well.
    bag->Add("b", 1);
    app.SetPaused(false);
    EXPECT_EQ(app.prefs().GetString("k"), R"({"a":1})") << "resuming does not save";
    app.Quit();
    EXPECT_EQ(app.prefs().GetString("k"), R"({"a":1,"b":1})");
}

TEST_F(InventoryTest, StoredValueThatIsNoObjectOfIntegersReadsAsNeverSaved) {
    struct Case {
        const char* name;
        // Takes the whole store, since one case writes an integer instead of text.
        std::function<void(PrefsStore&)> store;
    };
    // One bad member discards the whole object: in the string member case the valid a is not
    // restored either. 4294967296 is 2^32, too large for a 32-bit int.
    const Case cases[] = {
        {"not JSON", [](PrefsStore& p) { p.SetString("k", "{\"a\":"); }},
        {"an array", [](PrefsStore& p) { p.SetString("k", "[1,2]"); }},
        {"a string member", [](PrefsStore& p) { p.SetString("k", R"({"a":1,"b":"2"})"); }},
        {"a fraction", [](PrefsStore& p) { p.SetString("k", R"({"a":1.5})"); }},
        {"beyond int", [](PrefsStore& p) { p.SetString("k", R"({"a":4294967296})"); }},
        {"an int key", [](PrefsStore& p) { p.SetInt("k", 7); }},
        {"more entries than a saved value may hold",
         [](PrefsStore& p) {
             // Builds {"i0":1,"i1":1 and so on up to i9999; the comma is left out before the first
             // member only.
             std::string many = "{";
             for (int i = 0; i < 10000; ++i)
                 many += (i ? ",\"i" : "\"i") + std::to_string(i) + "\":1";
             p.SetString("k", many + "}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.store(app.prefs());
        // Opened after the bad value is stored, so the counts cover just the building and
        // activation of this bag.
        ScopedLogCapture capture;
        inv::Inventory* bag = MakeStored("bag", "k", false);
        bag->sceneObject().SetActive(true);
        EXPECT_EQ(bag->ItemsCount(), 0);
        EXPECT_TRUE(bag->InventoryItems().empty());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        app.Destroy(&bag->sceneObject());
    }
}

TEST_F(InventoryTest, ConnectorPublishesItsInventoryThroughTheAsset) {
    auto& shared = app.assets().Create<inv::ScriptableInventory>("PlayerInventory");
    SceneObject* o = scene.CreateObject("inventory");
    // Inactive until the asset is assigned, so the connector has it when it is activated.
    o->SetActive(false);
    auto* bag = o->AddComponent<inv::Inventory>();
    o->AddComponent<inv::ScriptableInventoryConnector>()->scriptableInventory = &shared;
    EXPECT_EQ(shared.ConnectedInventory(), nullptr);
    o->SetActive(true);
    EXPECT_EQ(shared.ConnectedInventory(), bag);
    // The asset outlives the scene object, so its pointer has to be cleared or it would dangle.
    app.Destroy(o);
    EXPECT_EQ(shared.ConnectedInventory(), nullptr);
}

}  // namespace

}  // namespace inventory_test
