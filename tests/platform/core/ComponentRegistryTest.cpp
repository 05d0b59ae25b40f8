/*
 * Holds the app-wide lookups by type against a plain walk over scenes, objects and components,
 * which defines both the right set and the right order. The app keeps a list for a type once it
 * has been asked for, so the tests ask early, change the scenes, and ask again to see that the
 * list kept up. Focused tests cover adding, disabling, destroying, moving between scenes and async
 * loading. The last one mixes such changes at random and compares after each step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace component_registry_test {

using namespace bistro::platform;

namespace {

struct Base : Component {};
// Must turn up in lookups for Base as well as for its own type.
struct Derived : Base {};
struct Other : Component {};
// Not a Component, so a lookup has to cast sideways from the component to reach it. In
// WithInterface the two bases lie at different addresses, and a pointer reused without a proper
// cast would not equal the walk's.
struct Interface {
    virtual ~Interface() = default;
};
struct WithInterface : Component, Interface {};
// Destroys an object from inside its own hook, so the destroy is deferred.
struct DestroysOnDisable : Component {
    Ref<SceneObject> victim;
    void OnDisabled() override {
        // The reference gives null once the victim is gone, so disabling again later does nothing.
        if (SceneObject* v = victim.Get()) app().Destroy(v);
    }
};

// What the lookups must give: the walk of the loaded scenes they replace.
template <class T>
std::vector<T*> Walk(const Application& app, bool includeInactive) {
    std::vector<T*> out;
    // Three nested orders make up scene order: scenes as loaded, objects as the scene holds them,
    // and components as they were added.
    for (Scene* s : app.loadedScenes()) {
        for (const auto& o : s->objects()) {
            // Objects waiting to be destroyed are left out even when inactive ones are wanted.
            if (o->isDestroyQueued()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                auto* t = dynamic_cast<T*>(c.get());
                // By default both conditions count: the object active in its hierarchy and the
                // component itself enabled. Asking for inactive ones drops both.
                if (t && (includeInactive || c->enabled())) out.push_back(t);
            }
        }
    }
    return out;
}

template <class T>
void ExpectSameAsWalk(const Application& app, const std::string& when) {
    for (bool inactive : {false, true}) {
        // Names the step and the kind of lookup in a failure message, since this helper runs from
        // many places.
        SCOPED_TRACE(when + (inactive ? ", inactive too" : ", active only"));
        const std::vector<T*> walked = Walk<T>(app, inactive);
        EXPECT_EQ(app.FindObjectsOfType<T>(inactive), walked);
        // The single lookup must agree with the first of the list, or give null when there is
        // none.
        EXPECT_EQ(app.FindObjectOfType<T>(inactive), walked.empty() ? nullptr : walked.front());
    }
}

// What GetComponents must give on one object (no component destroy waiting): the components
// a dynamic_cast accepts.
template <class T>
void ExpectSameAsCast(const SceneObject& o, const std::string& when) {
    // Neither active nor enabled state is looked at: lookups on one object include components that
    // are switched off.
    std::vector<T*> cast;
    for (const auto& c : o.components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) cast.push_back(t);
    }
    SCOPED_TRACE(when);
    EXPECT_EQ(o.GetComponents<T>(), cast);
    EXPECT_EQ(o.GetComponent<T>(), cast.empty() ? nullptr : cast.front());
}

void ExpectAllSameAsWalk(const Application& app, const std::string& when) {
    ExpectSameAsWalk<Base>(app, when + " (Base)");
    ExpectSameAsWalk<Derived>(app, when + " (Derived)");
    ExpectSameAsWalk<Other>(app, when + " (Other)");
    ExpectSameAsWalk<Interface>(app, when + " (Interface)");
    // Asking for Component itself takes in the components of every other class too.
    ExpectSameAsWalk<Component>(app, when + " (Component)");
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& found) {
    std::vector<std::string> out;
    out.reserve(found.size());
    for (const T* c : found) out.push_back(c->sceneObject().name());
    return out;
}

using Names = std::vector<std::string>;

struct ComponentRegistryTest : ::testing::Test {
    Application app;
};

TEST_F(ComponentRegistryTest, FindsDerivedClassesInSceneOrderWhateverTheOrderOfAdding) {
    Scene& s = app.CreateScene("t");
    SceneObject* a = s.CreateObject("a");
    SceneObject* b = s.CreateObject("b");
    b->AddComponent<Derived>();
    ASSERT_EQ(NamesOf(app.FindObjectsOfType<Base>()), (Names{"b"}));  // the list now exists
    // Added later to an older object: they still come first, as the walk meets them, in the
    // order they were added.
    a->AddComponent<Base>();
    // A child of "a", yet it comes after "b" below: the order is that of the objects in the scene,
    // not of the hierarchy.
    SceneObject* c = s.CreateObject("c", &a->transform());
    c->AddComponent<Derived>();
    a->AddComponent<Derived>();
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>()), (Names{"a", "a", "b", "c"}));
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Derived>()), (Names{"a", "b", "c"}));
    // Of the two found on "a", the second is the Derived, added after the Base.
    EXPECT_EQ(app.FindObjectsOfType<Base>()[1], a->GetComponent<Derived>());
    EXPECT_TRUE(app.FindObjectsOfType<Other>().empty());
    ExpectAllSameAsWalk(app, "after adding");
}

TEST_F(ComponentRegistryTest, KeepsInactiveAndDisabledOnesUntilDestroyed) {
    Scene& s = app.CreateScene("t");
    SceneObject* parent = s.CreateObject("parent");
    SceneObject* child = s.CreateObject("child", &parent->transform());
    auto* onChild = child->AddComponent<Base>();
    SceneObject* other = s.CreateObject("other");
    auto* disabled = other->AddComponent<Base>();
    disabled->SetEnabled(false);
    // Two ways of being hidden in one scene: the child is inactive through its parent, while the
    // other object is active with a disabled component.
    parent->SetActive(false);
    EXPECT_TRUE(app.FindObjectsOfType<Base>().empty());
    // Both kept their places in the list while hidden, and the order is unchanged when they come
    // back.
    EXPECT_EQ(app.FindObjectsOfType<Base>(true), (std::vector<Base*>{onChild, disabled}));
    parent->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(app.FindObjectsOfType<Base>(), (std::vector<Base*>{onChild, disabled}));

    // Called outside any hook, so the destroy takes effect at once. The next one removes a whole
    // object and takes its component along.
    app.Destroy(onChild);
    EXPECT_EQ(app.FindObjectsOfType<Base>(true), (std::vector<Base*>{disabled}));
    app.Destroy(other);
    EXPECT_TRUE(app.FindObjectsOfType<Base>(true).empty());
}

TEST_F(ComponentRegistryTest, AnObjectBeingDestroyedIsNotFoundEvenBeforeItGoes) {
    Scene& s = app.CreateScene("t");
    SceneObject* victim = s.CreateObject("victim");
    victim->AddComponent<Other>();
    SceneObject* killer = s.CreateObject("killer");
    killer->AddComponentWith<DestroysOnDisable>(
        [&](DestroysOnDisable& d) { d.victim = Ref<SceneObject>(victim); });
    // Begins with one null entry, so the check for empty further down passes only if the lookup in
    // the block really replaced it.
    std::vector<Other*> seenWhileQueued{nullptr};
    {
        HookScope hooks(app);  // as inside a hook: the destroy waits
        // Switching the killer off runs its OnDisabled, which asks for the victim to be destroyed.
        killer->SetActive(false);
        // The victim still exists here, so the empty result that follows comes from its being
        // queued, not from its being gone.
        ASSERT_NE(Ref<SceneObject>(victim).Get(), nullptr);
        seenWhileQueued = app.FindObjectsOfType<Other>(true);
    }
    EXPECT_TRUE(seenWhileQueued.empty());
    EXPECT_TRUE(app.FindObjectsOfType<Other>(true).empty());
}

TEST_F(ComponentRegistryTest, ObjectsMovedToAnotherSceneComeLastThereAndSurvivorsComeLast) {
    Scene& first = app.CreateScene("first");
    Scene& second = app.CreateScene("second");
    SceneObject* kept = first.CreateObject("kept");
    kept->AddComponent<Base>();
    SceneObject* moved = first.CreateObject("moved");
    moved->AddComponent<Base>();
    SceneObject* leaf = first.CreateObject("leaf", &moved->transform());
    leaf->AddComponent<Base>();
    SceneObject* there = second.CreateObject("there");
    there->AddComponent<Base>();
    first.CreateObject("stays")->AddComponent<Base>();
    // The starting order: the four of the first scene as created, then the one in the second.
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>()),
              (Names{"kept", "moved", "leaf", "stays", "there"}));

    app.KeepAcrossLoads(*kept);
    // Parenting to an object of the second scene moves "moved" there, and "leaf" goes along as its
    // child. Both line up behind "there", while "kept" now follows the objects of all loaded
    // scenes.
    moved->transform().SetParent(&there->transform());
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>()),
              (Names{"stays", "there", "moved", "leaf", "kept"}));
    ExpectAllSameAsWalk(app, "after the moves");
}

TEST_F(ComponentRegistryTest, ASceneStillLoadingIsNotSearched) {
    app.RegisterScene("start", [](Scene& s) {
        s.CreateObject("old")->AddComponent<Base>();
        return Status::Ok();
    });
    app.RegisterScene("next", [](Scene& s) {
        s.CreateObject("new")->AddComponent<Base>();
        return Status::Ok();
    });
    ASSERT_TRUE(app.LoadScene("start"));
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>()), (Names{"old"}));
    auto load = app.LoadSceneAsync("next");
    // Set before the frame runs, or the scene could be activated in the very frame that builds it.
    load->allowSceneActivation = false;
    app.Frame(0.02f);  // built, held back
    ASSERT_FALSE(load->isDone());
    // The new object has been built by now, yet even a lookup that includes inactive ones must not
    // give it away.
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>(true)), (Names{"old"}));
    load->allowSceneActivation = true;
    app.Frame(0.02f);
    ASSERT_TRUE(load->isDone());
    // Activation replaced the old scene, so its object has left the list in the same step.
    EXPECT_EQ(NamesOf(app.FindObjectsOfType<Base>(true)), (Names{"new"}));
}

TEST_F(ComponentRegistryTest, FindsSeveralClassesInOneListInSceneOrder) {
    Scene& s = app.CreateScene("t");
    SceneObject* a = s.CreateObject("a");
    a->AddComponent<Other>();
    SceneObject* b = s.CreateObject("b");
    b->AddComponent<Derived>();
    // Added after the component on "b", though it belongs ahead of it. The first lookup passes
    // over it, as it is neither an Other nor a Base.
    a->AddComponent<WithInterface>();
    std::vector<Component*> found;
    app.FindObjectsOfAnyType<Other, Base>(found);
    EXPECT_EQ(found,
              (std::vector<Component*>{a->GetComponent<Other>(), b->GetComponent<Derived>()}));
    found.push_back(nullptr);  // cleared on the next call
    app.FindObjectsOfAnyType<Interface, Derived>(found);
    EXPECT_EQ(found, (std::vector<Component*>{a->GetComponent<WithInterface>(),
                                              b->GetComponent<Derived>()}));
}

// Any mix of adding, destroying (at once or deferred), switching off, moving between scenes
// and asking late gives what the walk gives, in its order.
TEST_F(ComponentRegistryTest, RandomChangesAlwaysMatchTheWalk) {
    // A fixed seed repeats the same run on the same standard library, so a failing step can be
    // reached again.
    std::mt19937 rng(7);
    auto pick = [&rng](std::size_t n) {
        // Gives 0 to n - 1. n must not be 0, as n - 1 would wrap to the largest value, so callers
        // check for an empty list first.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    std::vector<Scene*> scenes{&app.CreateScene("s0"), &app.CreateScene("s1")};
    // References, not pointers: an object destroyed by some step leaves an empty entry that live()
    // can drop.
    std::vector<Ref<SceneObject>> objects;
    // Sweeps out emptied references and tells whether any object is left. It has to run before
    // anyObject, which picks from the list and trusts the entry to be filled.
    auto live = [&objects] {
        std::erase_if(objects, [](const Ref<SceneObject>& r) { return r.IsEmpty(); });
        return !objects.empty();
    };
    auto anyObject = [&]() -> SceneObject* { return objects[pick(objects.size())].Get(); };
    auto addComponent = [&](SceneObject& o) {
        switch (pick(4)) {
            case 0:
                o.AddComponent<Base>();
                break;
            case 1:
                o.AddComponent<Derived>();
                break;
            case 2:
                o.AddComponent<Other>();
                break;
            default:
                o.AddComponent<WithInterface>();
                break;
        }
    };
    // Derived, Other and Component are first asked half way: their lists are made from the
    // scenes as they are then.
    auto check = [&](const std::string& when, int step) {
        if (step < 300) {
            ExpectSameAsWalk<Base>(app, when);
            ExpectSameAsWalk<Interface>(app, when);
        } else {
            ExpectAllSameAsWalk(app, when);
        }
    };
    for (int step = 0; step < 600; ++step) {
        // With nothing left to act on, the step is forced to create an object.
        const std::size_t op = live() ? pick(10) : 0;
        // Null for case 0 alone, so the cases from 2 on may use it unchecked.
        SceneObject* o = op == 0 ? nullptr : anyObject();
        switch (op) {
            case 0:
            case 1: {
                Scene& s = *scenes[pick(scenes.size())];
                // Case 0 makes a root object. Case 1 hangs the new one under an existing object
                // half of the time.
                Transform* parent = o && pick(2) == 0 ? &o->transform() : nullptr;
                SceneObject* made = s.CreateObject("o" + std::to_string(step), parent);
                objects.emplace_back(made);
                addComponent(*made);
                break;
            }
            case 2:
            case 3:
                addComponent(*o);
                break;
            case 4:
                if (!o->components().empty())
                    app.Destroy(o->components()[pick(o->components().size())].get());
                break;
            case 5:
                // One draw in three, so about one step in thirty destroys an object here.
                if (pick(3) == 0) app.Destroy(o);
                break;
            case 6:
                // Flips the object's own flag. Its children change with it in the hierarchy while
                // keeping theirs.
                o->SetActive(!o->activeSelf());
                break;
            case 7:
                if (!o->components().empty()) {
                    Component* c = o->components()[pick(o->components().size())].get();
                    c->SetEnabled(!c->enabled());
                }
                break;
            case 8: {
                SceneObject* to = anyObject();
                bool cycle = false;
                // Climbs from the new parent to its root, starting with the parent itself. Meeting
                // "o" on the way means that "o" would end up beneath itself, and the move is
                // skipped; this also covers picking the same object twice.
                for (Transform* t = &to->transform(); t; t = t->parent())
                    cycle |= t == &o->transform();
                // One move in three detaches the object instead of giving it a new parent.
                if (!cycle) o->transform().SetParent(pick(3) == 0 ? nullptr : &to->transform());
                break;
            }
            default:
                if (pick(4) == 0) {
                    app.KeepAcrossLoads(*o);
                } else if (pick(8) == 0) {
                    // Two scenes exist from the start, so the new names run on from s2 without
                    // repeating.
                    scenes.push_back(&app.CreateScene("s" + std::to_string(scenes.size())));
                } else {
                    HookScope hooks(app);  // deferred: queued, still there
                    app.Destroy(o);
                    // Queues a component as well. The walk looks only at the object's queued
                    // state, which is enough here because its object is queued too.
                    if (!o->components().empty()) app.Destroy(o->components().front().get());
                    // Compared while both destroys are still waiting. The scope closes with this
                    // branch, and the check after the switch sees the state that follows.
                    check("destroys queued at step " + std::to_string(step), step);
                }
                break;
        }
        check("step " + std::to_string(step), step);
        // Asked again because the step may have destroyed objects. No hook scope is open by now,
        // as the comparison on a single object requires.
        if (live()) {
            const SceneObject& one = *anyObject();
            ExpectSameAsCast<Base>(one, "GetComponents<Base> at step " + std::to_string(step));
            ExpectSameAsCast<Interface>(one,
                                        "GetComponents<Interface> at step " + std::to_string(step));
            // Held back to the second half like the other late types, so Derived is not asked for
            // before its list is due.
            if (step >= 300) ExpectSameAsCast<Derived>(one, "GetComponents<Derived> late");
        }
        // Stops at the first mismatch, since later steps would mostly repeat it.
        if (HasFailure()) return;
    }
    // Had all objects died out, the last comparisons would have been between empty lists.
    ASSERT_TRUE(live());
}

}  // namespace

}  // namespace component_registry_test
