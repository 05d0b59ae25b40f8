// Connections owned by a component: how long each lasts, and that they keep the raise order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/CallList.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace listen_test {

using namespace bistro::platform;
using Lines = std::vector<std::string>;

namespace {

struct Source {
    Event<int> event;
    CallList<int> list;
};

// Hears `event` from creation (a method) and while enabled (a lambda).
class Ear : public Component {
public:
    Ear(Source* s, Lines* l) : source(s), log(l) {}
    Source* source;
    Lines* log;

    void OnCreated() override { Listen(source->event, &Ear::Heard); }
    void OnEnabled() override {
        Listen(source->event, [this](int v) { log->push_back("enabled" + std::to_string(v)); });
    }
    void Heard(int v) { log->push_back("created" + std::to_string(v)); }
};

struct ListenTest : ::testing::Test {
    Source source;  // outlives app: the app's teardown still releases connections to it
    Lines log;
    Application app;
    SceneObject* object = app.CreateScene("t").CreateObject("o");
};

TEST_F(ListenTest, CreatedConnectionSurvivesDisableAndEnabledOneIsRemadeOnceOnReenable) {
    Ear* ear = object->AddComponent<Ear>(&source, &log);
    source.event.Raise(1);
    ear->SetEnabled(false);
    source.event.Raise(2);
    object->SetActive(false);  // an inactive object hears its created connections too
    source.event.Raise(3);
    object->SetActive(true);
    ear->SetEnabled(true);
    source.event.Raise(4);
    EXPECT_EQ(log, (Lines{"created1", "enabled1", "created2", "created3", "created4", "enabled4"}));
    EXPECT_EQ(source.event.ListenerCount(), 2u);
}

TEST_F(ListenTest, EveryConnectionEndsWithTheComponent) {
    object->AddComponent<Ear>(&source, &log);
    app.Destroy(object);
    app.Frame(0.02f);
    source.event.Raise(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(source.event.HasListeners());
}

// Listens from AddComponentWith's setup, before OnCreated runs, and from a handler.
class Late : public Component {
public:
    Lines* log = nullptr;
    void OnCreated() override { log->push_back("created"); }
};

TEST_F(ListenTest, ConnectionsMadeOutsideEnabledLastUntilDestroyedAndWorkOnCallLists) {
    Late* late = object->AddComponentWith<Late>([&](Late& c) {
        c.log = &log;
        c.Listen(source.list, [&c](int v) { c.log->push_back("list" + std::to_string(v)); });
    });
    source.list.Invoke(1);
    late->SetEnabled(false);
    source.list.Invoke(2);
    app.Destroy(late);
    app.Frame(0.02f);
    source.list.Invoke(3);
    EXPECT_EQ(log, (Lines{"created", "list1", "list2"}));
    EXPECT_TRUE(source.list.empty());
}

struct Other {
    Lines* log;
    void On(int v) { log->push_back("other" + std::to_string(v)); }
};

// Hears once, then ends its own connection from inside the handler.
class Once : public Component {
public:
    Source* source = nullptr;
    Lines* log = nullptr;
    ListenId id;
    void OnCreated() override { id = Listen(source->event, &Once::Heard); }
    void Heard(int v) {
        log->push_back("once" + std::to_string(v));
        Unlisten(id);
    }
};

TEST_F(ListenTest, ListenKeepsTheRegistrationOrderAndUnlistenEndsOneEarly) {
    Other first{&log}, last{&log};
    source.event.Add(&first, &Other::On);
    object->AddComponentWith<Once>([&](Once& c) {
        c.source = &source;
        c.log = &log;
    });
    source.event.Add(&last, &Other::On);
    source.event.Raise(1);
    source.event.Raise(2);
    EXPECT_EQ(log, (Lines{"other1", "once1", "other1", "other2", "other2"}));
    EXPECT_EQ(source.event.ListenerCount(), 2u);
}

}  // namespace

}  // namespace listen_test
