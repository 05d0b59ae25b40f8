/*
 * Checks the reflection data of the frame's event classes from both ends: a class name must lead
 * to a living object of that class, and JSON text must reach the typed members of an object. The
 * fixture registers the classes before each test, and both tests then work on the one global
 * registry. Asset references in the JSON are names, which are resolved against the assets of the
 * fixture's Application.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/events/FrameEventClasses.h"
#include "frame/events/GameEventsManager.h"
#include "frame/events/GameStartEvent.h"
#include "frame/events/KeyCodeListener.h"
#include "frame/events/PlatformBasedValue.h"
#include "frame/events/ScriptableColor.h"
#include "frame/store/IDProvider_String.h"
#include "frame/store/ScriptableTimer.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "support/AssetsOnlyContext.h"

namespace frame_event_classes_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

using bistro::test::AssetsOnlyContext;

struct FrameEventClassesTest : ::testing::Test {
    Application app;
    AssetsOnlyContext ctx;
    // SetUp runs once per test, so with both tests in one process the registration is repeated on
    // the same global registry and has to stand being called again.
    void SetUp() override { RegisterFrameEventClasses(); }

    template <class T>
    void Read(T& object, const char* json) {
        // The lookup goes by the static type T. The fatal assertion leaves Read alone, not the
        // calling test, which would then go on and compare fields that were not read.
        const ClassInfo* info = ClassRegistry::Global().Of<T>();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->ReadFields(&object, Json::parse(json), ctx, ""))
            << ::testing::PrintToString(ctx.errors());
    }
};

TEST_F(FrameEventClassesTest, EveryClassCanBeMadeByName) {
    // The flag tells which factory to use: true for components, false for assets.
    const std::pair<const char*, bool> classes[] = {
        {"GameStartEvent", false},
        {"GameEventsManager", true},
        {"Cash", false},
        {"LevelNumber", false},
        {"GameResourceManager", true},
        {"ScriptableEvent", false},
        {"ScriptableEventListener", true},
        {"CreationRelay", true},
        {"FirstActivationRelay", true},
        {"EnableRelay", true},
        {"DisableRelay", true},
        {"KeyCodeListener", true},
        {"AnimationEventListener", true},
        {"AnimationEventListListener", true},
        {"SelfDisabler", true},
        {"ScriptableBool", false},
        {"ScriptableInt", false},
        {"ScriptableFloat", false},
        {"ScriptableString", false},
        {"ScriptableColor", false},
        {"ScriptableURL", false},
        {"IDProvider_String", true},
        {"ScriptableTimer", false},
    };
    for (const auto& [name, isComponent] : classes) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->isComponent, isComponent) << name;
        const Object* made = nullptr;
        // Both owners live outside the branches because made is a bare pointer into one of them
        // and is still used after the if.
        std::unique_ptr<Component> c;
        std::unique_ptr<Asset> a;
        if (isComponent) {
            c = info->createComponent();
            made = c.get();
        } else {
            a = info->createAsset();
            made = a.get();
        }
        ASSERT_NE(made, nullptr) << name;
        // Compares the address of the ClassInfo, so finding a class by name and finding it by its
        // object must end at the same registry entry.
        EXPECT_EQ(ClassRegistry::Global().ClassOf(*made), info) << name;
    }
    EXPECT_EQ(ClassRegistry::Global().Find("GameEventsManager")->executionOrder, -3000);
}

TEST_F(FrameEventClassesTest, DesignerFieldsReadFromData) {
    ScriptableTimer timer;
    Read(timer, R"({"key": "w1_idle", "duration": 60, "repeat": true, "repeatDuration": 30.5})");
    EXPECT_EQ(timer.key, "w1_idle");
    EXPECT_EQ(timer.duration, 60.0f);
    EXPECT_TRUE(timer.repeat);
    // 60 and 30.5 have exact float values, so plain equality is enough here.
    EXPECT_EQ(timer.repeatDuration, 30.5f);

    KeyCodeListener keys;
    Read(keys, R"({"keyCode": "Escape"})");
    EXPECT_EQ(keys.keyCode, KeyCode::Escape);

    // The asset must exist before the read, since the JSON holds just its name and the field must
    // end up pointing at this very object.
    auto& start = app.assets().Create<GameStartEvent>("start");
    GameEventsManager manager;
    Read(manager, R"({"gameStartEvent": "start"})");
    EXPECT_EQ(manager.gameStartEvent, &start);
    GameStartEvent ordered;
    Read(ordered, R"({"initOrder": -2})");
    EXPECT_EQ(ordered.InitOrder(), -2);

    ScriptableColor color;
    Read(color, R"({"value": [1, 0.5, 0, 1]})");
    EXPECT_EQ(color.value, (Color{1.0f, 0.5f, 0.0f, 1.0f}));

    PlatformBasedString store;
    // This value type is described through Record, so the Read helper, which asks for Of, is not
    // used.
    EXPECT_TRUE(ClassRegistry::Global().Record<PlatformBasedString>().ReadFields(
        &store, Json::parse(R"({"androidValue": "a", "iosValue": "i"})"), ctx, ""));
    EXPECT_EQ(store.CurrentValue(), "a");
    EXPECT_EQ(store.iosValue, "i");
}

}  // namespace

}  // namespace frame_event_classes_test
