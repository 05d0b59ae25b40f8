// Cost of the physics module on a busy restaurant floor: 500 moving kinematic bodies
// (capsules and spheres, as characters carry them) and 200 trigger volumes (boxes, as
// stations, pads and tables carry them) spread over 40 x 40 m.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

using namespace bistro::platform;

namespace {

constexpr float kHalfFloor = 20.0f;

// Turns its body back at the floor's edges, so the crowd stays on the floor.
struct Walker : Component {
    Ref<RigidBody> body;
    void PhysicsStep() override {
        RigidBody* b = body.Get();
        if (!b) return;
        const glm::vec3 p = transform().position();
        if ((p.x > kHalfFloor && b->velocity.x > 0) || (p.x < -kHalfFloor && b->velocity.x < 0))
            b->velocity.x = -b->velocity.x;
        if ((p.z > kHalfFloor && b->velocity.z > 0) || (p.z < -kHalfFloor && b->velocity.z < 0))
            b->velocity.z = -b->velocity.z;
    }
};

// Listens as a station would; the notifications are part of the measured cost.
struct Station : Component {
    std::int64_t* notifications = nullptr;
    void OnTriggerEnter(Collider&) override { ++*notifications; }
    void OnTriggerStay(Collider&) override { ++*notifications; }
    void OnTriggerExit(Collider&) override { ++*notifications; }
};

void BuildFloor(Application& app, Scene& scene, std::int64_t* notifications) {
    Random& rnd = app.random();
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = scene.CreateObject("volume");
        o->transform().SetPosition(
            {rnd.Range(-kHalfFloor, kHalfFloor), 0.5f, rnd.Range(-kHalfFloor, kHalfFloor)});
        o->transform().SetEulerAngles({0, rnd.Range(0.0f, 90.0f), 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {rnd.Range(1.5f, 3.0f), 1.0f, rnd.Range(1.5f, 3.0f)};
        o->AddComponent<Station>()->notifications = notifications;
    }
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = scene.CreateObject("walker");
        o->transform().SetPosition(
            {rnd.Range(-kHalfFloor, kHalfFloor), 0.9f, rnd.Range(-kHalfFloor, kHalfFloor)});
        if (i % 2 == 0) {
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->radius = rnd.Range(0.3f, 0.4f);
            capsule->height = 1.8f;
        } else {
            o->AddComponent<SphereCollider>()->radius = rnd.Range(0.3f, 0.5f);
        }
        auto* body = o->AddComponent<RigidBody>();
        const float heading = rnd.Range(0.0f, 6.2831853f);
        const float speed = rnd.Range(1.0f, 4.0f);
        body->velocity = {std::cos(heading) * speed, 0.0f, std::sin(heading) * speed};
        o->AddComponent<Walker>()->body = body;
    }
}

// One frame of 0.02 s, which is exactly one physics step.
void BM_PhysicsStep500Bodies200Triggers(benchmark::State& state) {
    Application app;
    std::int64_t notifications = 0;
    BuildFloor(app, app.CreateScene("bench"), &notifications);
    for (int i = 0; i < 50; ++i) app.Frame(0.02f);  // first activations; the crowd spreads out
    PhysicsWorld& world = PhysicsWorld::Of(app);
    const std::int64_t before = notifications;
    std::size_t overlaps = 0;
    for (auto _ : state) {
        app.Frame(0.02f);
        overlaps += world.overlapCount();
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["overlaps/step"] = static_cast<double>(overlaps) / steps;
    state.counters["notifications/step"] = static_cast<double>(notifications - before) / steps;
    state.SetItemsProcessed(state.iterations() * 700);
}
BENCHMARK(BM_PhysicsStep500Bodies200Triggers)->Unit(benchmark::kMicrosecond);

// A ray straight down of length 4 against a floor mask, as a mover probes the ground,
// on the same floor.
void BM_PhysicsRaycastDown(benchmark::State& state) {
    Application app;
    std::int64_t notifications = 0;
    Scene& scene = app.CreateScene("bench");
    BuildFloor(app, scene, &notifications);
    SceneObject* floor = scene.CreateObject("floor");
    floor->layer = 8;
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {2 * kHalfFloor, 1.0f, 2 * kHalfFloor};
    app.Frame(0.02f);
    PhysicsWorld& world = PhysicsWorld::Of(app);
    Random& rnd = app.random();
    int hits = 0;
    for (auto _ : state) {
        const glm::vec3 from(rnd.Range(-kHalfFloor, kHalfFloor), 2.0f,
                             rnd.Range(-kHalfFloor, kHalfFloor));
        hits += world.Raycast(from, {0, -1, 0}, 4.0f, 1u << 8).has_value();
    }
    if (hits != state.iterations()) state.SkipWithError("a ground probe missed the floor");
}
BENCHMARK(BM_PhysicsRaycastDown)->Unit(benchmark::kMicrosecond);

}  // namespace
