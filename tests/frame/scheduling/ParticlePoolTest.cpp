#include <gtest/gtest.h>

#include <cmath>

#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/scheduling/ParticlePool.h"
#include "frame/scheduling/Pool.h"
#include "frame/scheduling/PooledParticleSpawner.h"
#include "frame/scheduling/PooledParticleSystem.h"
#include "platform/core/Application.h"

namespace particle_pool_test {

using namespace bistro;
using namespace bistro::platform;
using frame::ParticlePool;
using frame::Pool;
using frame::PooledParticleSpawner;
using frame::PooledParticleSystem;

namespace {

struct ParticlePoolTest : ::testing::Test {
    Application app;
    // Created from app, so it must stay declared after it.
    Scene& scene = app.CreateScene("t");

    ParticlePoolTest() { frame::RegisterFrameSchedulingClasses(); }

    // A template whose effect sits on a child, so the copy's reference must be remapped.
    ParticlePool* MakeBurst(float duration) {
        SceneObject* root = scene.CreateObject("Burst");
        root->SetActive(false);
        auto* effect = scene.CreateObject("fx", &root->transform())->AddComponent<ParticleEffect>();
        // A looping effect that does not play on enable leaves both start and stop to the pool
        // component. An effect that started or ended by itself would hide a missing Play or
        // Finish.
        effect->looping = true;
        effect->playOnEnable = false;
        auto* p = root->AddComponent<ParticlePool>();
        p->Particle = Ref<ParticleEffect>(effect);
        p->ParticleDuration = duration;
        return p;
    }

    PooledParticleSystem* MakeSmoke() {
        SceneObject* o = scene.CreateObject("Smoke");
        o->SetActive(false);
        // playOnEnable keeps its default here, unlike in MakeBurst, because these instances are
        // expected to be playing as soon as they are enabled.
        o->AddComponent<ParticleEffect>()->looping = true;
        return o->AddComponent<PooledParticleSystem>();
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25f)); ++i) app.Frame(0.25f);
    }
};

TEST_F(ParticlePoolTest, PlayPlacesScalesAndFinishesAfterItsDuration) {
    ParticlePool* t = MakeBurst(1.0f);
    ParticlePool* p = t->Play({1, 2, 3}, 2.0f, true);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Particle.Get(), t->Particle.Get()) << "the copy plays its own effect";
    // The effect reference must point at the copy's own child. If it were copied unchanged, every
    // instance would drive the template's effect.
    EXPECT_EQ(&p->Particle->sceneObject().transform(), p->transform().GetChild(0));
    EXPECT_EQ(p->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(p->transform().localScale(), glm::vec3(2.0f));
    EXPECT_TRUE(p->Particle->isPlaying());
    EXPECT_NE(p->pool.Get(), nullptr);

    Run(0.75f);
    EXPECT_FALSE(p->IsFree());
    // Brings the total to exactly 1.0, so reaching the duration already counts as finished.
    Run(0.25f);
    EXPECT_FALSE(p->Particle->isPlaying());
    EXPECT_TRUE(p->IsFree());
    EXPECT_TRUE(p->sceneObject().activeSelf()) << "finishing frees without deactivating";
    // The instance is still active here, so what makes it available again is the finish, not
    // deactivation.
    EXPECT_EQ(t->Play({0, 0, 0}, 1.0f, false), p);
}

TEST_F(ParticlePoolTest, EarlierScheduledFinishDoesNotCutTheNextUseShort) {
    ParticlePool* t = MakeBurst(1.0f);
    ParticlePool* p = t->Play({0, 0, 0}, 1.0f, true);
    Run(0.5f);
    // Frees the instance at 0.5 while the finish of the first play is still due at 1.0. The second
    // play starts at 0.5 and must last until 1.5.
    p->Finish();
    ASSERT_EQ(t->Play({0, 0, 0}, 1.0f, true), p);
    Run(0.5f);  // the first play's finish would have been due now
    EXPECT_TRUE(p->Particle->isPlaying());
    EXPECT_FALSE(p->IsFree());
    Run(0.5f);
    EXPECT_TRUE(p->IsFree());
}

TEST_F(ParticlePoolTest, FinishedThenDeactivatedInstanceIsQueuedOnce) {
    ParticlePool* t = MakeBurst(1.0f);
    ParticlePool* p = t->Play({0, 0, 0}, 1.0f, false);
    // The instance is freed twice, by finishing and then by deactivation. If each put it in the
    // queue, both plays below would return p and two users would share one instance.
    p->Finish();
    p->sceneObject().SetActive(false);
    ParticlePool* a = t->Play({0, 0, 0}, 1.0f, false);
    ParticlePool* b = t->Play({0, 0, 0}, 1.0f, false);
    EXPECT_EQ(a, p);
    EXPECT_NE(b, p);
}

TEST_F(ParticlePoolTest, AttachParentsWithUnitPlacement) {
    // Position and scale are deliberately not the defaults, so that the reset done by Attach can
    // be seen.
    ParticlePool* p = MakeBurst(1.0f)->Play({4, 4, 4}, 3.0f, false);
    SceneObject* holder = scene.CreateObject("holder");
    holder->transform().SetLocalPosition({1, 0, 0});
    p->Attach(holder->transform());
    EXPECT_EQ(p->transform().parent(), &holder->transform());
    EXPECT_EQ(p->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(p->transform().localScale(), glm::vec3(1.0f));
    p->SetForward({1, 0, 0});
    EXPECT_NEAR(p->transform().forward().x, 1.0f, 1e-5f);
}

TEST_F(ParticlePoolTest, PooledParticleSystemIsClearedAndPlaced) {
    PooledParticleSystem* t = MakeSmoke();
    SceneObject* anchor = scene.CreateObject("anchor");
    anchor->transform().SetPositionAndRotation({3, 0, 1}, Math::Euler({0, 90, 0}));
    // With the anchor scaled by 2, a local scale of 1 differs from a kept world scale of 1, which
    // would read as 0.5 locally.
    anchor->transform().SetLocalScale(glm::vec3(2.0f));

    PooledParticleSystem* s = t->Create(glm::vec3(1, 1, 1));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->MyParticleSystem.Get(), nullptr);
    EXPECT_TRUE(s->MyParticleSystem->isPlaying()) << "an effect plays when enabled";
    EXPECT_FALSE(s->MyParticleSystem->hasParticles()) << "cleared after placing";
    EXPECT_EQ(s->transform().position(), glm::vec3(1, 1, 1));

    PooledParticleSystem* r =
        t->Create(anchor->transform(), PooledParticleSystem::Placement::PositionAndRotation);
    // The first instance was never freed, so a second request must not return it.
    EXPECT_NE(r, s);
    EXPECT_EQ(r->transform().position(), glm::vec3(3, 0, 1));
    EXPECT_NEAR(glm::dot(r->transform().rotation(), anchor->transform().rotation()), 1.0f, 1e-5f);

    PooledParticleSystem* c =
        t->Create(anchor->transform(), PooledParticleSystem::Placement::Parented);
    EXPECT_EQ(c->transform().parent(), &anchor->transform());
    EXPECT_EQ(c->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(c->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(ParticlePoolTest, SpawnerCreatesItsEffectAtItself) {
    PooledParticleSystem* t = MakeSmoke();
    SceneObject* o = scene.CreateObject("spawner");
    o->transform().SetLocalPosition({0, 5, 0});
    auto* spawner = o->AddComponent<PooledParticleSpawner>();
    spawner->particleTemplate = Ref<PooledParticleSystem>(t);
    // The result is not kept here; the instance is found below as the first child of the pool.
    spawner->SpawnAtSelf();
    PooledParticleSystem* s = spawner->SpawnAtPosition({2, 0, 0});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform().position(), glm::vec3(2, 0, 0));
    // Both effects are still in use, and they sit under the pool's object, not under the spawner.
    EXPECT_EQ(Pool::GetPool(t)->transform().childCount(), 2u);
    EXPECT_EQ(Pool::GetPool(t)->transform().GetChild(0)->position(), glm::vec3(0, 5, 0));
}

TEST(ParticleEffectTest, NonLoopingEffectStopsAfterItsDuration) {
    Application app;
    auto* e = app.CreateScene("t").CreateObject("fx")->AddComponent<ParticleEffect>();
    e->duration = 0.5f;
    e->Play();
    app.Frame(0.25f);
    EXPECT_TRUE(e->isPlaying());
    app.Frame(0.25f);
    EXPECT_FALSE(e->isPlaying());
    // Stopping only ends playback. Particles already out stay until Clear removes them.
    EXPECT_TRUE(e->hasParticles());
    e->Clear();
    EXPECT_FALSE(e->hasParticles());
}

}  // namespace

}  // namespace particle_pool_test
