#include <gtest/gtest.h>

#include <set>

#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/scheduling/Pool.h"
#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"

namespace pool_test {

using namespace bistro;
using namespace bistro::platform;
using frame::Pool;
using frame::PooledComponent;

namespace {

// A bare pooled component that counts its ObjectInitiated calls, so a test can tell one set-up per
// copy from repeated ones.
class PoolThing : public PooledComponent {
public:
    static constexpr const char* kClassName = "Test.PoolThing";
    int initiated = 0;  // not described: each copy counts its own calls
    void ObjectInitiated() override { ++initiated; }
    template <class B>
    static void Describe(B& b) {
        PooledComponent::Describe(b);
    }
};

struct PoolTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");

    PoolTest() {
        frame::RegisterFrameSchedulingClasses();
        // PoolThing exists only in this test, so registering the frame's classes does not cover
        // it. It must be known before the first template is copied.
        ClassRegistry::Global().AddComponent<PoolThing>();
    }

    // Templates are inactive objects, as a level keeps its originals.
    PoolThing* MakeTemplate(Scene& s, const char* name, int size, bool parentFrees = true) {
        SceneObject* o = s.CreateObject(name);
        o->SetActive(false);
        auto* t = o->AddComponent<PoolThing>();
        t->initialPoolSize = size;
        t->disableOnParentDisable = parentFrees;
        return t;
    }
};

TEST_F(PoolTest, PoolGrowsByInitialPoolSizeWhenEmpty) {
    PoolThing* t = MakeTemplate(scene, "Coin", 3);
    // A set, so an instance handed out twice would show up as a size that is too small.
    std::set<PooledComponent*> taken;
    for (int i = 0; i < 3; ++i) taken.insert(t->Get(true));
    Pool* pool = Pool::GetPool(t);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->sceneObject().name(), "Pool-Coin");
    EXPECT_EQ(&pool->sceneObject().scene(), &scene);
    // Instances taken without a parent stay under the pool's object, so the child count covers
    // taken and waiting ones alike, while objects holds only those waiting.
    EXPECT_EQ(pool->transform().childCount(), 3u);
    EXPECT_TRUE(pool->objects.empty());

    // The first batch of 3 is used up, so this request makes another 3: 6 children in all, of
    // which 1 is handed out and 2 are left waiting.
    taken.insert(t->Get(true));
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(pool->transform().childCount(), 6u);
    EXPECT_EQ(pool->objects.size(), 2u);
    for (PooledComponent* c : taken) {
        EXPECT_TRUE(c->sceneObject().activeInHierarchy());
        EXPECT_FALSE(c->IsFree());
        EXPECT_EQ(static_cast<PoolThing*>(c)->initiated, 1);
    }
    EXPECT_FALSE(t->sceneObject().activeSelf()) << "the template itself is never handed out";
}

TEST_F(PoolTest, PreLoadWithCountBuildsThatManyOnce) {
    PoolThing* t = MakeTemplate(scene, "Plate", 1);
    // The count given here takes the place of the template's initialPoolSize, which is 1.
    t->PreLoad(4);
    Pool* pool = Pool::GetPool(t);
    EXPECT_EQ(pool->objects.size(), 4u);
    t->PreLoad(4);  // the pool exists: nothing more is made
    EXPECT_EQ(Pool::GetPool(t), pool);
    EXPECT_EQ(pool->transform().childCount(), 4u);
}

TEST_F(PoolTest, FreedInstancesAreReusedOldestFirst) {
    PoolThing* t = MakeTemplate(scene, "Cup", 3);
    PooledComponent* a = t->Get(true);
    PooledComponent* b = t->Get(true);
    PooledComponent* c = t->Get(true);
    EXPECT_NE(a, b);
    // All three are taken, so the queue is empty. Freeing c before a fixes the order in which they
    // must come back; b stays in use, so the request after those two has to make a new copy.
    c->sceneObject().SetActive(false);
    a->sceneObject().SetActive(false);
    EXPECT_TRUE(c->IsFree());
    EXPECT_EQ(t->Get(true), c);
    EXPECT_EQ(t->Get(true), a);
    PooledComponent* fresh = t->Get(true);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}

TEST_F(PoolTest, DeactivatingTheParentFreesTheInstanceUnlessTurnedOff) {
    for (bool parentFrees : {true, false}) {
        SCOPED_TRACE(parentFrees);
        PoolThing* t = MakeTemplate(scene, parentFrees ? "Frees" : "Stays", 1, parentFrees);
        SceneObject* holder = scene.CreateObject("holder");
        PooledComponent* i = t->Get(&holder->transform(), true);
        ASSERT_EQ(i->transform().parent(), &holder->transform());
        holder->SetActive(false);
        EXPECT_EQ(i->IsFree(), parentFrees);
        // When the parent frees it, the instance's own active flag is switched off too. Otherwise
        // the flag stays on and the instance is merely hidden by its inactive parent.
        EXPECT_EQ(i->sceneObject().activeSelf(), !parentFrees);
        // Gives the pool a frame to take the freed instance back from the holder.
        app.Frame(0.02f);
        Pool* pool = Pool::GetPool(t);
        if (parentFrees) {
            EXPECT_EQ(i->transform().parent(), &pool->transform()) << "returned under its pool";
            EXPECT_EQ(t->Get(true), i);
        } else {
            EXPECT_EQ(i->transform().parent(), &holder->transform());
            EXPECT_NE(t->Get(true), i);
        }
    }
}

TEST_F(PoolTest, PlacementVariantsParentAndPlace) {
    PoolThing* t = MakeTemplate(scene, "Box", 1);
    SceneObject* holder = scene.CreateObject("holder");
    holder->transform().SetLocalPosition({5, 0, 0});
    // Frees the instance and runs a frame so that it is back under the pool. The next Get then has
    // to parent it again instead of finding it still in place.
    auto release = [this](PooledComponent* c) {
        c->sceneObject().SetActive(false);
        app.Frame(0.02f);
    };

    PooledComponent* box = t->Get(&holder->transform(), false);
    box->transform().SetLocalPosition({1, 2, 3});
    release(box);
    // The pool holds a single copy and it is free, so each request must return the same box. That
    // is what makes kept and reset placement comparable.
    ASSERT_EQ(t->Get(&holder->transform(), false), box);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(1, 2, 3)) << "local placement kept";
    EXPECT_TRUE(box->sceneObject().activeSelf());
    release(box);
    ASSERT_EQ(t->Get(&holder->transform(), true), box);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(0.0f)) << "local placement reset";
    release(box);

    const glm::quat q = Math::Euler({0, 90, 0});
    // Here the last argument decides whether the instance is activated. In the overload with only
    // a parent, the last argument decides whether the local placement is reset, and false still
    // activates.
    ASSERT_EQ(t->Get(&holder->transform(), glm::vec3(0, 1, 0), q, false), box);
    EXPECT_FALSE(box->sceneObject().activeSelf());
    EXPECT_EQ(box->transform().parent(), &holder->transform());
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(box->transform().localRotation(), q);
}

TEST_F(PoolTest, AnInstanceTakenInTheFrameItWasFreedIsNotPulledBackToThePool) {
    PoolThing* t = MakeTemplate(scene, "Cart", 1);
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    PooledComponent* i = t->Get(&a->transform(), true);
    // Frees the instance, and the next line takes it again before any frame has run. A return to
    // the pool still pending from this step must not undo the new parent and position.
    i->sceneObject().SetActive(false);
    PooledComponent* again =
        t->Get(&b->transform(), glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), false);
    ASSERT_EQ(again, i);
    app.Frame(0.02f);
    EXPECT_EQ(i->transform().parent(), &b->transform());
    EXPECT_EQ(i->transform().localPosition(), glm::vec3(1, 0, 0));
}

TEST_F(PoolTest, DestroyedFreeInstanceIsSkipped) {
    PoolThing* t = MakeTemplate(scene, "Mug", 2);
    // Held through a Ref because the object is destroyed below; a Ref then tests false, where a
    // raw pointer would dangle.
    Ref<PooledComponent> gone(t->Get(true));
    PooledComponent* other = t->Get(true);
    gone->sceneObject().SetActive(false);
    app.Destroy(&gone->sceneObject());
    ASSERT_FALSE(gone);
    // The destroyed instance was free and so was due to be handed out next. The other one is still
    // in use, so the pool has to skip the dead entry and supply a different copy.
    PooledComponent* next = t->Get(true);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, other);
    EXPECT_TRUE(next->sceneObject().activeSelf());
}

TEST_F(PoolTest, PoolDestroyedWithItsSceneIsReplacedOnNextRequest) {
    app.RegisterScene("A", [](Scene&) { return Status::Ok(); });
    app.RegisterScene("B", [](Scene&) { return Status::Ok(); });
    // The template lives in the survivor scene, so it outlasts the change from A to B, while its
    // pool is created in the loaded scene and goes away with it.
    PoolThing* t = MakeTemplate(app.survivorScene(), "Fork", 1);
    SceneObject* keeper = app.survivorScene().CreateObject("keeper");
    ASSERT_TRUE(app.LoadScene("A"));

    Ref<Pool> first(Pool::GetPool(t));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject().scene().name(), "A");
    Ref<PooledComponent> inPool(t->Get(true));
    // Its parent is in the survivor scene, which takes the instance out of A before A is unloaded.
    Ref<PooledComponent> outside(t->Get(&keeper->transform(), true));

    ASSERT_TRUE(app.LoadScene("B"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(inPool);
    ASSERT_TRUE(outside) << "an instance parented outside the unloaded scene lives on";
    outside->sceneObject().SetActive(false);  // freeing it must not reach the dead pool

    Pool* second = Pool::GetPool(t);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneObject().scene().name(), "B");
    // The entry of the destroyed pool must be gone, not just left beside the new one.
    EXPECT_EQ(Pool::pools().size(), 1u);
    PooledComponent* i = t->Get(true);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->transform().parent(), &second->transform());
    EXPECT_NE(i, outside.Get()) << "the orphan does not join the new pool";
}

}  // namespace

}  // namespace pool_test
