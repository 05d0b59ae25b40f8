/*
 * Exercises the manager that gathers the event assets set in its fields, sorts and initialises
 * them, and clears them again when it is destroyed. The events are assets of the application and
 * outlive a scene, so their active flag and listeners must be reset between scenes. The later
 * tests go through GameStartEvent, whose static calls reach the asset by way of the scene's
 * manager and log an error when there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/events/EventsManagerBase.h"
#include "frame/events/GameEvent.h"
#include "frame/events/GameEventsManager.h"
#include "frame/events/GameStartEvent.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace events_manager_test {

using namespace bistro::frame;
using namespace bistro::platform;
using Lines = std::vector<std::string>;

namespace {

// Writes its name to the journal when initialised, so a test can read the order back. The journal
// pointer has to be set before a manager initialises the event.
class JournalEvent : public GameEvent {
public:
    Lines* journal = nullptr;
    bool runOnce() const override { return false; }
    void OnInitialize() override { journal->push_back(name()); }
};
// Adds nothing, so it differs from its base by class alone, which is what the lookup test needs.
class DerivedJournalEvent : public JournalEvent {};

// A manager with several event fields, to show gathering, sorting and exact-class lookup.
class FourEventsManager : public EventsManagerBase<FourEventsManager> {
public:
    JournalEvent* first = nullptr;
    JournalEvent* second = nullptr;
    JournalEvent* empty = nullptr;
    JournalEvent* fourth = nullptr;

protected:
    std::vector<GameEventBase*> EventFields() const override {
        // Fields may be null, and the manager has to leave those out; the third one is not set by
        // any test.
        return {first, second, empty, fourth};
    }
};

struct EventsManagerTest : ::testing::Test {
    // Declared before app and so destroyed after it, as the event assets keep a pointer to it.
    Lines journal;
    Application app;

    JournalEvent& Event(const std::string& name, int initOrder) {
        auto& e = app.assets().Create<JournalEvent>(name);
        e.journal = &journal;
        e.initOrder = initOrder;
        return e;
    }
    // Fields are set before the manager is created, as the loader does.
    template <class M, class Setup>
    M* AddManager(Setup setup) {
        SceneObject* o = app.CreateScene("t").CreateObject("manager");
        // While the object is inactive the manager does not start, so setup can fill the fields
        // before activation makes it read them.
        o->SetActive(false);
        M* m = o->AddComponent<M>();
        setup(*m);
        o->SetActive(true);
        return m;
    }
};

TEST_F(EventsManagerTest, InitialisesEventsByInitOrderKeepingFieldOrderForTies) {
    auto& a = Event("a", 5);
    auto& b = Event("b", 0);
    auto& d = Event("d", 0);
    auto* m = AddManager<FourEventsManager>([&](FourEventsManager& mm) {
        mm.first = &a;
        mm.second = &b;
        mm.fourth = &d;
    });
    EXPECT_EQ(FourEventsManager::Instance(), m);
    // b and d tie at 0 and keep their field order, a follows with 5, and the null third field is
    // dropped.
    EXPECT_EQ(m->gameEvents, (std::vector<GameEventBase*>{&b, &d, &a}));
    EXPECT_EQ(journal, (Lines{"b", "d", "a"}));
}

TEST_F(EventsManagerTest, FindEventByTypeMatchesTheExactClassOnly) {
    auto& derived = app.assets().Create<DerivedJournalEvent>("derived");
    derived.journal = &journal;
    // Sorts the derived event ahead of the plain one, so a lookup that also accepted subclasses
    // would return the wrong event first.
    derived.initOrder = -1;
    auto& plain = Event("plain", 0);
    EXPECT_EQ(FourEventsManager::FindEventByType<JournalEvent>(), nullptr);  // no manager yet
    AddManager<FourEventsManager>([&](FourEventsManager& mm) {
        mm.first = &derived;
        mm.second = &plain;
    });
    EXPECT_EQ(FourEventsManager::FindEventByType<JournalEvent>(), &plain);
    EXPECT_EQ(FourEventsManager::FindEventByType<DerivedJournalEvent>(), &derived);
    EXPECT_EQ(FourEventsManager::FindEventByType<GameStartEvent>(), nullptr);
}

TEST_F(EventsManagerTest, DestroyingTheManagerClearsItsEventsAndItsInstance) {
    auto& a = Event("a", 0);
    int calls = 0;
    EventConnection c = a.Connect([&] { ++calls; });
    auto* m = AddManager<FourEventsManager>([&](FourEventsManager& mm) { mm.first = &a; });
    a.Raise();
    ASSERT_TRUE(a.isActive);
    app.Destroy(&m->sceneObject());
    EXPECT_FALSE(a.isActive);
    // The connection c is still in scope here, so it is the manager's destruction that removed the
    // listener.
    EXPECT_FALSE(a.hasListener());
    EXPECT_EQ(FourEventsManager::Instance(), nullptr);
    a.Raise();
    EXPECT_EQ(calls, 1);
}

// A scene component that listens to the game start from its creation, as the gameplay panel does.
class StartListener : public Component {
public:
    explicit StartListener(int* calls) : calls_(calls) {}
    // Registers on creation, so the event asset must already be in place by then.
    void OnCreated() override { GameStartEvent::Register(this, &StartListener::OnStart); }
    void OnStart() { ++*calls_; }

private:
    int* calls_;
};

TEST_F(EventsManagerTest, GameStartEventIsReadyForComponentsOfItsSceneAndResetAtTheNextScene) {
    auto& start = app.assets().Create<GameStartEvent>("GameStartEvent");
    int calls = 0;
    auto build = [&](Scene& s) {
        // Listener first in file order: the manager must still initialise before it.
        s.CreateObject("listener")->AddComponent<StartListener>(&calls);
        // The field is set only after AddComponent returns, so the manager must not read it before
        // then.
        s.CreateObject("events")->AddComponent<GameEventsManager>()->gameStartEvent = &start;
        return Status::Ok();
    };
    app.RegisterScene("a", build);
    app.RegisterScene("b", build);

    ScopedLogCapture log;
    ASSERT_TRUE(app.LoadScene("a"));
    EXPECT_EQ(GameStartEvent::EventObject(), &start);
    GameStartEvent::Invoke();
    GameStartEvent::Invoke();  // a second tap
    // The event stays active after the first call, so the second one reaches no listener.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(GameStartEvent::IsActive());

    // Both scenes use the same asset, so without a reset it would still be active from scene a and
    // ignore the next start.
    ASSERT_TRUE(app.LoadScene("b"));
    EXPECT_FALSE(GameStartEvent::IsActive());
    EXPECT_EQ(start.listener.ListenerCount(), 1u);  // only the new scene's listener
    GameStartEvent::Invoke();
    // One call from each scene; the count is shared, so a listener left over from scene a would
    // show up here as a 3.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EventsManagerTest, SimpleEventWithoutItsAssetLogsOneErrorPerUseAndDoesNothing) {
    int calls = 0;
    ScopedLogCapture log;
    app.CreateScene("t")
        .CreateObject("listener")
        ->AddComponent<StartListener>(&calls);  // no manager yet
    GameStartEvent::Invoke();
    EXPECT_FALSE(GameStartEvent::IsActive());
    // One each from the listener's registration, Invoke and IsActive.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    // A manager whose field is empty leaves the slot empty too.
    AddManager<GameEventsManager>([](GameEventsManager&) {});
    GameStartEvent::Invoke();
    // Only the new Invoke adds an error; creating a manager with an empty field logs none itself.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameStartEvent.Invoke"));
    EXPECT_EQ(calls, 0);
}

}  // namespace

}  // namespace events_manager_test
