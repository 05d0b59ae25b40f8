/*
 * Gives the data tests a component, a pool and an asset whose Describe functions list fields,
 * methods and rules, so that loading and copying can be checked against known classes.
 * RegisterDataTestTypes must run before a test relies on the registry. Station hooks append to one
 * DtHooks per application, which HookLines reads back, while wired calls leave their trace in
 * added, lit and greeted. The free functions at the end build a test configuration and find roots
 * and direct children by name.
 */
#pragma once
// Small component, asset and record classes for the data tests, registered under names
// that no game class uses.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Asset.h"
#include "platform/core/CallList.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Describe.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::test {

// The gap before Star keeps value and list position apart: "star" is third in EnumNames but has
// the value 5.
enum class DtShape { Round = 0, Square = 1, Star = 5 };

}  // namespace bistro::test

namespace bistro::platform {
// A specialization must sit in the template's own namespace or one around it, hence the closing
// and reopening of test. It must also come before the first use that would instantiate the primary
// template.
template <>
struct EnumNames<test::DtShape> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, test::DtShape>> Values() {
        return {{"round", test::DtShape::Round},
                {"square", test::DtShape::Square},
                {"star", test::DtShape::Star}};
    }
};
}  // namespace bistro::platform

namespace bistro::test {

// Hooks of every DtStation of one application, as "<object name>.<hook>".
struct DtHooks {
    std::vector<std::string> lines;
};

struct DtTuning {
    float speed = 1.0f;
    int steps = 0;
    template <class B>
    static void Describe(B& b) {
        b.Field("speed", &DtTuning::speed);
        b.Field("steps", &DtTuning::steps);
        // The comparison is strict, so a speed of 0 breaks the rule, and so does NaN.
        b.Rule("speed", "must be above 0", [](const DtTuning& t) { return t.speed > 0; });
    }
};

class DtItem : public platform::Asset {
public:
    static constexpr const char* kClassName = "DtItem";
    std::string title;
    int price = 0;
    std::array<int, 2> rewards{};
    DtItem* next = nullptr;
    platform::Ref<platform::SceneObject> visual;
    // Has no Field entry in Describe, so the described data does not carry it; it counts the
    // OnLoaded calls of this one object.
    int loadedCalls = 0;

    void OnLoaded() override { ++loadedCalls; }

    template <class B>
    static void Describe(B& b) {
        b.Field("title", &DtItem::title);
        b.Field("price", &DtItem::price);
        b.Field("rewards", &DtItem::rewards);
        b.Field("next", &DtItem::next);
        b.Field("visual", &DtItem::visual);
        b.Rule("price", "must not be negative", [](const DtItem& i) { return i.price >= 0; });
    }
};

class DtStation : public platform::Component {
public:
    static constexpr const char* kClassName = "DtStation";
    int capacity = 1;
    float duration = 1.0f;
    int poolSize = 0;
    DtShape shape = DtShape::Round;
    platform::Ref<platform::SceneObject> spot;
    platform::Ref<DtStation> next;
    DtItem* item = nullptr;
    DtTuning tuning;
    std::vector<std::string> labels;
    platform::CallList<> onDone;
    platform::CallList<bool> onToggle;
    platform::CallList<platform::Component*> onVisit;

    // Changed only through the wired methods.
    int added = 0;
    // Like added and greeted, this has no Field entry, so a change seen here points to a method
    // call and not to loaded data.
    bool lit = false;
    std::vector<std::string> greeted;

    void Add(int n) { added += n; }
    void SetLit(bool on) { lit = on; }
    // Needs a visitor that is not null, because it is dereferenced at once. The scene tests invoke
    // onVisit with null and with a pool and expect neither to arrive here.
    void Greet(DtStation* visitor) { greeted.push_back(visitor->sceneObject().name()); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstActivated() override { Note("first"); }

    template <class B>
    static void Describe(B& b) {
        b.Field("capacity", &DtStation::capacity);
        b.Field("duration", &DtStation::duration);
        b.Field("poolSize", &DtStation::poolSize, platform::FieldRange{0, 100});
        b.Field("shape", &DtStation::shape);
        b.Field("spot", &DtStation::spot);
        b.Field("next", &DtStation::next);
        b.Field("item", &DtStation::item);
        b.Field("tuning", &DtStation::tuning);
        b.Field("labels", &DtStation::labels);
        b.Field("onDone", &DtStation::onDone);
        b.Field("onToggle", &DtStation::onToggle);
        b.Field("onVisit", &DtStation::onVisit);
        // The names given here are what a call list can be wired to; renaming one breaks data that
        // uses the old name, even if the C++ method stays.
        b.Method("Add", &DtStation::Add);
        b.Method("SetLit", &DtStation::SetLit);
        b.Method("Greet", &DtStation::Greet);
        b.Rule("duration", "must be above 0", [](const DtStation& s) { return s.duration > 0; });
    }

private:
    // Works only on a component that already belongs to an object and an application. Objects that
    // share a name write identical lines, so two crates both appear as "Crate.created".
    void Note(const char* hook) {
        app().State<DtHooks>().lines.push_back(sceneObject().name() + "." + hook);
    }
};

// Overrides no hooks, so an object that carries only a pool adds nothing to the hook lines the
// tests compare.
class DtPool : public platform::Component {
public:
    static constexpr const char* kClassName = "DtPool";
    platform::Ref<platform::SceneObject> prefab;
    platform::Ref<DtStation> station;
    template <class B>
    static void Describe(B& b) {
        b.Field("prefab", &DtPool::prefab);
        b.Field("station", &DtPool::station);
    }
};

// Deliberately never registered.
class DtUnregistered : public platform::Component {};

// The registry is global while fixtures call this in every SetUp, so the same three classes are
// added again when one process runs several tests.
inline void RegisterDataTestTypes() {
    auto& r = platform::ClassRegistry::Global();
    r.AddAsset<DtItem>();
    r.AddComponent<DtStation>();
    r.AddComponent<DtPool>();
}

// Names of the scene's objects whose hooks ran, in order.
inline std::vector<std::string> HookLines(platform::Application& app) {
    // Returned by value: a caller's list stays as it was when the recorded lines are cleared
    // later.
    return app.State<DtHooks>().lines;
}

}  // namespace bistro::test

namespace bistro::test {

inline std::filesystem::path FixtureData(const std::string& set) {
    return std::filesystem::path(BISTRO_TEST_DATA_DIR) / "data" / set;
}

inline platform::AppConfig DataConfig(const std::filesystem::path& dataDir) {
    platform::AppConfig c;
    c.dataDir = dataDir;
    c.autosaveSeconds = 0.0;
    return c;
}

// A root object of the scene by name, active or not.
inline platform::SceneObject* RootNamed(const platform::Scene& scene, const std::string& name) {
    for (platform::SceneObject* o : scene.RootObjects()) {
        // The first match wins when several roots share a name; no match ends in null.
        if (o->name() == name) return o;
    }
    return nullptr;
}

// The direct child of o by name.
inline platform::SceneObject* ChildNamed(const platform::SceneObject& o, const std::string& name) {
    platform::Transform* t = o.transform().Find(name);
    return t ? &t->sceneObject() : nullptr;
}

}  // namespace bistro::test
