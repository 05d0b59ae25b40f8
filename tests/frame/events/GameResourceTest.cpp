/*
 * Tests resource values that are kept in the preferences and announced to listeners. A manager
 * component loads its resource assets when it becomes active, and the static calls on Cash and
 * LevelNumber work through that manager, so they need a live one with the asset assigned. A write
 * goes to the store first, then to the change hook, then to the listeners; a load notifies nobody.
 * Most tests build the manager with AddManager and read the order of steps from the shared
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/events/Cash.h"
#include "frame/events/GameResourceManager.h"
#include "frame/events/GameResourceOf.h"
#include "frame/events/LevelNumber.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace game_resource_test {

using namespace bistro::frame;
using namespace bistro::platform;
using Lines = std::vector<std::string>;

namespace {

// Records the steps of a write, to show their order.
class JournalResource : public GameResourceOf<std::string> {
public:
    // Must be set before the first write, because SaveValue and OnValueChanged use it without a
    // check. Loading does not touch it.
    Lines* journal = nullptr;
    std::string PrefsKey() const override { return "journal"; }
    std::string LoadValue() override {
        // An absent key gives defaultValue, which is how the order test starts from "x" with an
        // empty store.
        return Application::Current().prefs().GetString(PrefsKey(), defaultValue);
    }
    void SaveValue() override {
        journal->push_back("save " + value());
        Application::Current().prefs().SetString(PrefsKey(), value());
    }
    void OnValueChanged(const std::string& previous, const std::string& current) override {
        journal->push_back("changed " + previous + "->" + current);
    }
};

struct Listener {
    Lines* journal;
    void OnString(std::string v) { journal->push_back("listener " + std::move(v)); }
    void OnInt(int v) { journal->push_back("listener " + std::to_string(v)); }
};

struct GameResourceTest : ::testing::Test {
    Lines journal;
    // Takes the address of journal, so journal has to be declared first.
    Listener listener{&journal};
    Application app;
    Cash& cash = app.assets().Create<Cash>("Cash");
    LevelNumber& level = app.assets().Create<LevelNumber>("LevelNumber");

    // Builds the manager on an inactive object so that both fields are set before activation
    // starts the loading. Added to an active object, it would come up with null fields.
    GameResourceManager* AddManager(Cash* c, LevelNumber* l) {
        SceneObject* o = app.CreateScene("t").CreateObject("resources");
        o->SetActive(false);
        auto* m = o->AddComponent<GameResourceManager>();
        m->cash = c;
        m->levelNumber = l;
        o->SetActive(true);
        return m;
    }
};

TEST_F(GameResourceTest, ManagerRestoresEveryValueFromTheStoreWithoutNotifying) {
    app.prefs().SetInt("PlayerMoney", 120);
    level.defaultValue = 1;  // "LN" absent
    // Registered before the manager loads, so the empty journal at the end proves that restoring
    // 120 called no listener.
    cash.RegisterListener(&listener, &Listener::OnInt);
    GameResourceManager* m = AddManager(&cash, &level);
    EXPECT_EQ(GameResourceManager::Instance(), m);
    EXPECT_EQ(Cash::ResourceObject(), &cash);
    EXPECT_EQ(Cash::Value(), 120);
    EXPECT_EQ(LevelNumber::Value(), 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameResourceTest, WriteSavesThenReportsTheChangeThenNotifiesEvenWhenEqual) {
    auto& r = app.assets().Create<JournalResource>("journal");
    r.journal = &journal;
    r.defaultValue = "x";
    // Loads the default "x", so the write below has equal old and new values and still goes
    // through the three steps.
    r.OnInitialize();
    r.RegisterListener(&listener, &Listener::OnString);
    r.SetValue("x");
    EXPECT_EQ(journal, (Lines{"save x", "changed x->x", "listener x"}));
    EXPECT_EQ(app.prefs().GetString("journal"), "x");
    journal.clear();
    r.SetValue("y");
    EXPECT_EQ(journal, (Lines{"save y", "changed x->y", "listener y"}));
}

TEST_F(GameResourceTest, ClassWideCashWriteGoesToTheStoreAndTheListenersEveryTime) {
    app.prefs().SetInt("PlayerMoney", 50);
    AddManager(&cash, &level);
    Cash::Register(&listener, &Listener::OnInt);
    // Removing the key makes a skipped write visible: without a new save the read below would give
    // -1 instead of 50.
    app.prefs().DeleteKey("PlayerMoney");
    Cash::Value(50);  // the same value still writes and notifies
    EXPECT_EQ(app.prefs().GetInt("PlayerMoney", -1), 50);
    Cash::Value(75);
    EXPECT_EQ(app.prefs().GetInt("PlayerMoney"), 75);
    EXPECT_EQ(cash.value(), 75);
    EXPECT_EQ(journal, (Lines{"listener 50", "listener 75"}));

    Cash::UnRegister(&listener, &Listener::OnInt);
    LevelNumber::Value(3);
    EXPECT_EQ(app.prefs().GetInt("LN"), 3);
    Cash::Value(80);
    // Still the two earlier lines: after UnRegister the write of 80 adds none.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(GameResourceTest, ResourcesLoadByInitOrderKeepingFieldOrderForTies) {
    struct Case {
        int cashOrder, levelOrder;
        std::vector<GameResource*> expected;
    };
    // A lower initOrder loads first. With 1 for cash and -1 for level, level moves ahead; with
    // equal orders the manager's field order stands, cash before level.
    const Case cases[] = {
        {0, 0, {&cash, &level}},
        {3, 3, {&cash, &level}},
        {1, -1, {&level, &cash}},
    };
    for (const Case& c : cases) {
        cash.initOrder = c.cashOrder;
        level.initOrder = c.levelOrder;
        EXPECT_EQ(AddManager(&cash, &level)->dataSources, c.expected)
            << c.cashOrder << "/" << c.levelOrder;
    }
    // A null field is left out of the list instead of being kept as a null entry.
    EXPECT_EQ(AddManager(nullptr, &level)->dataSources, (std::vector<GameResource*>{&level}));
}

TEST_F(GameResourceTest, DestroyingTheManagerDropsListenersAndItsInstance) {
    GameResourceManager* m = AddManager(&cash, &level);
    cash.RegisterListener(&listener, &Listener::OnInt);
    level.RegisterListener(&listener, &Listener::OnInt);
    // The checks follow without running a frame, so the manager's teardown must be complete when
    // Destroy returns. The two assets live on and lose just their listeners.
    app.Destroy(&m->sceneObject());
    EXPECT_EQ(GameResourceManager::Instance(), nullptr);
    EXPECT_EQ(GameResourceManager::FindEventByType(typeid(Cash)), nullptr);
    EXPECT_FALSE(cash.listener.HasListeners());
    EXPECT_FALSE(level.listener.HasListeners());
}

TEST_F(GameResourceTest, UseWithoutAManagerOrAssetLogsOneErrorAndChangesNothing) {
    ScopedLogCapture log;
    EXPECT_EQ(Cash::Value(), 0);
    Cash::Value(10);
    EXPECT_EQ(LevelNumber::Value(), 0);
    LevelNumber::Value(2);
    // One read and one write on each of two classes, with one error per call, make four.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_FALSE(app.prefs().HasKey("PlayerMoney"));
    EXPECT_FALSE(app.prefs().HasKey("LN"));

    // A manager with empty fields helps no more than none: the two reads below bring the count
    // from 4 to 6.
    AddManager(nullptr, nullptr);
    EXPECT_EQ(Cash::Value(), 0);
    EXPECT_EQ(LevelNumber::Value(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
}

}  // namespace

}  // namespace game_resource_test
