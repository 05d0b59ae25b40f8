/*
 * Checks how a typed holder's item count survives between runs, kept in the prefs under
 * "itemCount_" plus the holder's id. A test stores a count first, builds the holder with its save
 * manager, and steps a frame, in which the count is read and that many items are made. Pausing,
 * quitting and loading another scene are the moments when counts are written back. The last test
 * covers a separate list of holder ids, kept per world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/store/IDProvider_String.h"
#include "items/TypedItemHolderSaveManager.h"
#include "items/WorldItemHolderSaveManagerIdSaver.h"
#include "items/transfer/TransferFixture.h"
#include "platform/core/Log.h"

namespace holder_save_test {

using namespace bistro;
using namespace bistro::items;
using namespace bistro::platform;
using Saver = WorldItemHolderSaveManagerIdSaver;

namespace {

struct HolderSaveTest : test::TransferFixture {
    ItemInfo& soup = MakeKind("Soup", "soup");
    ItemInfo& salad = MakeKind("Salad", "salad");

    // Puts an id provider and the save manager on the holder's own object. The provider comes
    // first because the manager needs a reference to it.
    static TypedItemHolderSaveManager* AddSaver(TypedItemHolder* h, const std::string& id) {
        SceneObject& o = h->sceneObject();
        auto* ids = o.AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        return o.AddComponentWith<TypedItemHolderSaveManager>([&](TypedItemHolderSaveManager& m) {
            m.itemHolder = Ref<TypedItemHolder>(h);
            m.idProvider = Ref<frame::IDProvider>(ids);
        });
    }
    // A serving table of soup (then salad) with its save manager; the restore runs when it
    // is first activated, at the next frame.
    TypedItemHolder* MakeTable(const std::string& id, int capacity, bool moveFirst = false) {
        auto* h = MakeHolder<TypedItemHolder>(id, capacity, moveFirst);
        // The order matters: a stored count carries no kind, so restored items are of the first
        // one allowed, here soup.
        h->SetAllowedItems({&soup, &salad});
        AddSaver(h, id);
        return h;
    }
    // Templates and pooled items are inactive and so are not counted; what remains is the items in
    // use, wherever they are.
    int ActiveItems() const { return static_cast<int>(app.FindObjectsOfType<Item>().size()); }
};

TEST_F(HolderSaveTest, RestoresTheSavedCountOfTheFirstAllowedKindInPlaceAtOnce) {
    app.prefs().SetInt("itemCount_table", 5);
    TypedItemHolder* table = MakeTable("table", 8);
    // One frame lasts 0.02 s and a flight 0.25 s in ItemsFixture, so an item that flew in could
    // not have reached its slot by the checks below.
    Frames(1);
    ASSERT_EQ(table->UsableItemCount(), 5) << "placed, not flying";
    EXPECT_EQ(table->GetUsableItemCount(&soup), 5);
    for (int i = 0; i < 5; ++i) {
        const IItem* item = table->Items()[static_cast<std::size_t>(i)].Get();
        EXPECT_LT(glm::distance(item->transform().position(), table->GetWorldPosition(i)), 1e-4f)
            << i;
        EXPECT_EQ(item->transform().parent(), &table->ItemHolder());
    }
}

TEST_F(HolderSaveTest, WritesTheCountOnlyForHoldersThatEverHeldItems) {
    MakeTable("unused", 4);
    app.prefs().SetInt("itemCount_emptied", 2);
    // The stored 2 makes this table hold items before it is emptied, which is what sets it apart
    // from "unused": both end with none, but only this one gets a 0 written.
    TypedItemHolder* emptied = MakeTable("emptied", 4);
    // With moveFirst, items wait in PendingItems until they land. No frame follows the three
    // additions, so at quit the usable count is 0 while the saved count must be 3.
    TypedItemHolder* flying = MakeTable("flying", 4, /*moveFirst=*/true);
    TypedItemHolder* paused = MakeTable("paused", 4);
    Frames(1);
    ASSERT_EQ(emptied->ReleaseAllUsableItems().size(), 2u);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ItemHelper::AddItem(Make(soup), flying));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(Make(soup), paused));

    app.SetPaused(true);
    // The default of -1 tells a missing key from a stored 0, here and in the checks after the
    // quit.
    EXPECT_EQ(app.prefs().GetInt("itemCount_paused", -1), 1) << "saved on pause";
    app.SetPaused(false);
    // A second item after the pause makes the stored 1 out of date, so quitting has to write again
    // and leave 2.
    ASSERT_TRUE(ItemHelper::AddItemImmediate(Make(soup), paused));
    EXPECT_EQ(flying->UsableItemCount(), 0);
    app.Quit();

    EXPECT_FALSE(app.prefs().HasKey("itemCount_unused")) << "never held anything";
    EXPECT_EQ(app.prefs().GetInt("itemCount_emptied", -1), 0) << "emptied: 0, not nothing";
    EXPECT_EQ(app.prefs().GetInt("itemCount_flying", -1), 3) << "items in flight count";
    EXPECT_EQ(app.prefs().GetInt("itemCount_paused", -1), 2);
}

TEST_F(HolderSaveTest, SavedItemsBeyondTheCapacityGoBackToTheirPool) {
    app.prefs().SetInt("itemCount_small", 5);
    TypedItemHolder* table = MakeTable("small", 3);
    Frames(1);
    EXPECT_EQ(table->TotalItemCount(), 3);
    // Of the 5 items saved, 3 fit and 2 are surplus. A surplus item left active in the scene would
    // raise this count to 4 or 5.
    EXPECT_EQ(ActiveItems(), 3) << "no restored item lies about outside the holder";
    for (Item* item : app.FindObjectsOfType<Item>()) EXPECT_TRUE(table->HasItem(item));
}

TEST_F(HolderSaveTest, ACountWithoutAnAllowedKindLogsOneErrorAndRestoresNothing) {
    app.prefs().SetInt("itemCount_bare", 4);
    // No allowed kind is set, so the stored 4 cannot be turned into items. One error is expected
    // for the holder, not one for each item.
    auto* bare = MakeHolder<TypedItemHolder>("bare", 4);
    AddSaver(bare, "bare");
    ScopedLogCapture log;
    Frames(1);
    EXPECT_EQ(bare->TotalItemCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'bare'"));
    EXPECT_EQ(ActiveItems(), 0);
}

TEST_F(HolderSaveTest, AStoredValueOfAnotherTypeReadsAsNeverSaved) {
    app.prefs().SetString("itemCount_text", "five");
    // Even a whole number such as 3.0 is not converted: a count has to be stored as an int to be
    // read back.
    app.prefs().SetFloat("itemCount_float", 3.0f);
    ScopedLogCapture log;
    TypedItemHolder* text = MakeTable("text", 8);
    TypedItemHolder* fraction = MakeTable("float", 8);
    Frames(1);
    EXPECT_EQ(text->TotalItemCount() + fraction->TotalItemCount(), 0);
    // One warning for each of the two holders; the unusable value is not treated as an error.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FALSE(text->sceneObject().GetComponent<TypedItemHolderSaveManager>()->IsSaved());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HolderSaveTest, CountsAreWrittenBeforeTheSceneUnloadsWhateverGoesFirst) {
    // The holder's tree comes first in the scene, so an unload destroys it before the
    // manager's: the count must be taken before anything goes.
    // The fixture's scene goes with the first load: this kind's template lives in the world.
    ItemInfo& stew = app.assets().Create<ItemInfo>("Stew");
    stew.id = "stew";
    // The builder runs when LoadScene("world") is called, not here. It keeps a reference to the
    // kind, which belongs to the app's assets and so is still there by then.
    app.RegisterScene("world", [&stew](Scene& s) {
        SceneObject* original = s.CreateObject("Stew");
        original->SetActive(false);
        auto* t = original->AddComponentWith<Item>([&](Item& i) { i.itemInfo = &stew; });
        stew.itemTemplate = Ref<Item>(t);
        SceneObject* o = s.CreateObject("table");
        auto* grid = o->AddComponent<Formation_Grid>();
        auto* h = o->AddComponentWith<TypedItemHolder>([&](TypedItemHolder& t) {
            t.capacity = 4;
            t.formation = Ref<Formation>(grid);
            t.allowedItems = {&stew};
        });
        // Unlike in AddSaver, the manager sits on an object of its own, created after the table,
        // which gives the destruction order this test needs.
        SceneObject* keeper = s.CreateObject("keeper");
        auto* ids =
            keeper->AddComponentWith<frame::IDProvider_String>([](auto& p) { p.id = "far"; });
        keeper->AddComponentWith<TypedItemHolderSaveManager>([&](TypedItemHolderSaveManager& m) {
            m.itemHolder = Ref<TypedItemHolder>(h);
            m.idProvider = Ref<frame::IDProvider>(ids);
        });
        return Status::Ok();
    });
    // An empty scene, needed only so that loading it unloads "world".
    app.RegisterScene("next", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("world"));
    auto* table = app.FindObjectOfType<TypedItemHolder>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ItemHelper::AddItemImmediate(Make(stew), table));
    ASSERT_TRUE(ItemHelper::AddItemImmediate(Make(stew), table));
    ASSERT_TRUE(app.LoadScene("next"));
    EXPECT_EQ(app.prefs().GetInt("itemCount_far", -1), 2);
}

TEST_F(HolderSaveTest, IdListIsStoredUnderTheWorldNumber) {
    MakeTable("a", 2);
    SceneObject* off = scene.CreateObject("off");
    off->SetActive(false);  // never created: listed all the same
    auto* h = off->AddComponentWith<TypedItemHolder>([](TypedItemHolder& t) { t.capacity = 2; });
    AddSaver(h, "b");
    // The stored index counts from 0 and the list's key from 1, so index 1 is written under "w2".
    app.prefs().SetInt("CurrentWorldIndex", 1);

    Saver::SaveCurrentWorldItemHolderSaveManagerIds();
    EXPECT_EQ(app.prefs().GetString("w2_itemHolderIds"), R"({"list":["a","b"]})");
    EXPECT_EQ(Saver::GetWorldItemHolderSaveManagerIds(2), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Saver::HasUnlockableIdsSavedForWorld(2));
    // World 1 was never saved: it reports no list, and asking for its ids gives an empty one.
    EXPECT_FALSE(Saver::HasUnlockableIdsSavedForWorld(1));
    EXPECT_TRUE(Saver::GetWorldItemHolderSaveManagerIds(1).empty());

    // Valid JSON, but a bare array where an object with a "list" field is expected. It reads as
    // empty with one warning.
    app.prefs().SetString("w3_itemHolderIds", "[\"a\"]");
    ScopedLogCapture log;
    EXPECT_TRUE(Saver::GetWorldItemHolderSaveManagerIds(3).empty()) << "a list outside the holder";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace

}  // namespace holder_save_test
