// The yardstick for the customer stress frame: Debian's DetourCrowd driven directly, with
// none of our code around it, on the floor the stress restaurant stands on (the same size,
// built the same way), its agents shaped and avoiding each other as our customers do, all
// of them walking to random points (a new one as each gets near). Each timed iteration is
// one 1/60 s crowd update.
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "RestaurantBenchScene.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "testkit/NavFloor.h"

namespace bistro::bench {
namespace raw_crowd_bench {
namespace {

using namespace bistro::platform;

constexpr float kFrame = 1.0f / 60.0f;
// A customer's body and stride (testkit's walkers: 3.5 m/s, accelerating at speed squared).
constexpr float kRadius = 0.4f;
constexpr float kHeight = 2.0f;
constexpr float kSpeed = 3.5f;
constexpr float kAcceleration = kSpeed * kSpeed;

std::mt19937& Rng() {
    static std::mt19937 rng;
    return rng;
}
float Unit() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Rng());
}

// The stress restaurant's floor for that many customers, built as its surface builds it.
std::shared_ptr<NavMeshData> StressFloor(int customers) {
    Application app;
    Scene& scene = app.CreateScene("floor");
    const glm::vec2 size = CrowdRestaurant::FloorSize(customers);
    SceneObject* floor = testkit::NavFloor(scene, size.x, size.y);
    NavMeshSurface* surface = testkit::NavSurface(
        scene, [](NavMeshSurface& s) { s.cellSize = CrowdRestaurant::kFloorCellSize; });
    NavBuildSettings settings;
    settings.agentRadius = surface->agentRadius;
    settings.agentHeight = surface->agentHeight;
    settings.agentClimb = surface->agentClimb;
    settings.agentSlope = surface->agentSlope;
    settings.cellSize = surface->cellSize;
    settings.cellHeight = surface->cellHeight;
    settings.sampleDistance = surface->sampleDistance;
    auto built =
        NavMeshBuilder::Build({{floor->GetComponent<BoxCollider>()->worldShape(), true}}, settings);
    return built ? built.value() : nullptr;
}

struct RandomPoint {
    dtPolyRef ref = 0;
    float pos[3] = {0, 0, 0};
};

RandomPoint Random(const NavMeshData& mesh) {
    RandomPoint p;
    mesh.query()->findRandomPoint(&mesh.filter(), Unit, &p.ref, p.pos);
    return p;
}

// A new target for every agent near its own (where Detour starts to slow it down).
void Retarget(dtCrowd& crowd, const NavMeshData& mesh, std::vector<RandomPoint>& targets) {
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        const dtCrowdAgent* ag = crowd.getAgent(i);
        const RandomPoint& t = targets[static_cast<std::size_t>(i)];
        const float dx = ag->npos[0] - t.pos[0], dz = ag->npos[2] - t.pos[2];
        if (dx * dx + dz * dz > 4.0f * kRadius * kRadius) continue;
        targets[static_cast<std::size_t>(i)] = Random(mesh);
        crowd.requestMoveTarget(i, targets[static_cast<std::size_t>(i)].ref,
                                targets[static_cast<std::size_t>(i)].pos);
    }
}

// Apart from the warm-up so that callgrind's --toggle-collect can count the timed frames
// alone.
[[gnu::noinline]] void RawCrowdFrame(dtCrowd& crowd) {
    crowd.update(kFrame, nullptr);
}

void BM_RawDetourCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    Rng().seed(23);
    const std::shared_ptr<NavMeshData> mesh = StressFloor(count);
    if (!mesh) {
        state.SkipWithError("the stress floor has no mesh");
        Log::SetQuiet(false);
        return;
    }
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(count, 0.5f, mesh->mesh());  // 0.5 m: the narrowest crowd ours make
    crowd->getEditableFilter(0)->setIncludeFlags(NavMeshData::kWalkFlag);
    NavCrowd::SetAvoidanceQuality(*crowd);
    std::vector<RandomPoint> targets;
    for (int i = 0; i < count; ++i) {
        const RandomPoint start = Random(*mesh);
        const dtCrowdAgentParams params =
            NavCrowd::WalkerParams(kRadius, kHeight, kSpeed, kAcceleration, i % 100, true);
        crowd->addAgent(start.pos, &params);
        targets.push_back(Random(*mesh));
        crowd->requestMoveTarget(i, targets.back().ref, targets.back().pos);
    }
    for (int i = 0; i < 120; ++i) {  // paths found, everyone under way
        crowd->update(kFrame, nullptr);
        Retarget(*crowd, *mesh, targets);
    }
    for (auto _ : state) {
        RawCrowdFrame(*crowd);
        state.PauseTiming();
        Retarget(*crowd, *mesh, targets);
        state.ResumeTiming();
    }
    int walking = 0;
    for (int i = 0; i < crowd->getAgentCount(); ++i) {
        const dtCrowdAgent* ag = crowd->getAgent(i);
        if (std::hypot(ag->vel[0], ag->vel[2]) > 0.5f * kSpeed) ++walking;
    }
    state.counters["walkingAtHalfSpeed"] = walking;
    state.SetItemsProcessed(state.iterations() * count);
    dtFreeCrowd(crowd);
    Log::SetQuiet(false);
}
// As many frames as the stress benchmark's.
BENCHMARK(BM_RawDetourCrowd)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace raw_crowd_bench
}  // namespace bistro::bench
