// Cost of navigation in a busy restaurant: a 40 x 40 m floor with 100 tables, crowds of
// agents walking to random destinations (a new one as each arrives), and rebuilding the
// mesh: whole, and after an unlock (with or without a crowd to put back on it).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

using namespace bistro::platform;

namespace {

constexpr float kHalf = 20.0f;

void TaggedBox(Scene& scene, glm::vec3 center, glm::vec3 size, float yawDegrees, bool walkable) {
    SceneObject* o = scene.CreateObject(walkable ? "Floor" : "Table");
    o->transform().SetPosition(center);
    o->transform().SetEulerAngles(glm::vec3(0, yawDegrees, 0));
    o->AddComponent<BoxCollider>()->size = size;
    o->AddComponent<NavMeshSourceTag>()->walkable = walkable;
}

// The floor and 100 tables on a jittered 10 x 10 grid, turned at random.
NavMeshSurface* Restaurant(Scene& scene, std::mt19937& rng) {
    TaggedBox(scene, glm::vec3(0, -0.05f, 0), glm::vec3(2 * kHalf, 0.1f, 2 * kHalf), 0, true);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f), yaw(0.0f, 90.0f);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const glm::vec3 c(-kHalf + 2.0f + i * 4.0f + jitter(rng), 0.4f,
                              -kHalf + 2.0f + j * 4.0f + jitter(rng));
            TaggedBox(scene, c, glm::vec3(1.2f, 0.8f, 1.2f), yaw(rng), false);
        }
    }
    auto* surface = scene.CreateObject("Surface")->AddComponentWith<NavMeshSurface>(
        [](NavMeshSurface& s) { s.buildOnStart = false; });
    surface->BuildNavMesh();
    return surface;
}

glm::vec3 RandomSpot(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(-kHalf + 0.5f, kHalf - 0.5f);
    for (;;) {
        if (auto hit = NavMeshQuery::SamplePosition(glm::vec3(u(rng), 0, u(rng)), 1.0f))
            return hit->position;
    }
}

std::vector<NavMeshAgent*> Crowd(Scene& scene, std::mt19937& rng, int count) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = scene.CreateObject("Customer");
        o->transform().SetPosition(RandomSpot(rng));
        agents.push_back(o->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(RandomSpot(rng));
    }
    return agents;
}

// One frame (1/60 s) with every agent walking: those that arrived get a new destination.
void BM_NavCrowdFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Application app;
    Scene& scene = app.CreateScene("bench");
    std::mt19937 rng(11);
    Restaurant(scene, rng);
    std::vector<NavMeshAgent*> agents = Crowd(scene, rng, static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) app.Frame(1.0f / 60.0f);  // paths found, everyone under way
    std::int64_t arrivals = 0;
    for (auto _ : state) {
        app.Frame(1.0f / 60.0f);
        state.PauseTiming();
        for (NavMeshAgent* a : agents) {
            if (!a->pathPending() && !a->hasPath()) {
                a->SetDestination(RandomSpot(rng));
                ++arrivals;
            }
        }
        state.ResumeTiming();
    }
    state.counters["arrivals"] = static_cast<double>(arrivals);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Log::SetQuiet(false);
}
BENCHMARK(BM_NavCrowdFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// A whole build of the restaurant's mesh, as at a scene start.
void BM_NavBuild40x40With100Tables(benchmark::State& state) {
    Log::SetQuiet(true);
    Application app;
    Scene& scene = app.CreateScene("bench");
    std::mt19937 rng(5);
    Restaurant(scene, rng);
    int polygons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* fresh = scene.CreateObject("Surface")->AddComponentWith<NavMeshSurface>(
            [](NavMeshSurface& s) { s.buildOnStart = false; });
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh->BuildNavMesh());
        state.PauseTiming();
        polygons = fresh->polygonCount();
        app.Destroy(&fresh->sceneObject());
        state.ResumeTiming();
    }
    state.counters["polygons"] = polygons;
    Log::SetQuiet(false);
}
BENCHMARK(BM_NavBuild40x40With100Tables)->Unit(benchmark::kMillisecond);

// The rebuild after an unlock: one more table (then one fewer), with the crowd of
// agents (0 or 200) put back on the changed mesh.
void BM_NavRebuildAfterUnlock(benchmark::State& state) {
    Log::SetQuiet(true);
    Application app;
    Scene& scene = app.CreateScene("bench");
    std::mt19937 rng(5);
    NavMeshSurface* surface = Restaurant(scene, rng);
    SceneObject* table = scene.CreateObject("Unlocked");
    table->transform().SetPosition(glm::vec3(0, 0.4f, 0));
    table->AddComponent<BoxCollider>()->size = glm::vec3(2.0f, 0.8f, 1.0f);
    table->AddComponent<NavMeshSourceTag>();
    surface->BuildNavMesh();
    Crowd(scene, rng, static_cast<int>(state.range(0)));
    app.Frame(1.0f / 60.0f);
    bool active = true;
    for (auto _ : state) {
        state.PauseTiming();
        active = !active;
        table->SetActive(active);
        state.ResumeTiming();
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_NavRebuildAfterUnlock)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
