// Per-frame cost of station transfers: 1,000 stations, each with one character standing in
// its trigger volume, each moving an item every 0.1 s (10 a second per station, so about
// 2,500 flights in the air). Frames of 1/60 s with their physics steps, trigger stays,
// transfers and flights. A station whose character has run dry (or is full) swaps its
// direction between frames, outside the timing, so the traffic never stops.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "characters/CharactersClasses.h"
#include "items/HumanoidItemHolder.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemHolderTransferManager.h"
#include "items/ItemInfo.h"
#include "items/ItemTransferClasses.h"
#include "items/ItemsClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "testkit/Holders.h"
#include "testkit/ItemKinds.h"
#include "testkit/SceneObjects.h"
#include "testkit/TransferStation.h"

namespace bistro::items {
namespace {

using namespace bistro::platform;
using items::HumanoidItemHolder;
using Mode = ItemHolderTransferManager::ModeEnum;

// Also the load each cook starts with, the pool's share per station and the count at which
// swapDirections calls a cook full.
constexpr int kCapacity = 10;

template <class H>
H* MakeHolder(Scene& scene, const char* name, glm::vec3 at) {
    return testkit::HolderOn<H>(testkit::Object(scene, name, at), kCapacity);
}

void BM_TransferStationsFrame(benchmark::State& state) {
    const int stationCount = static_cast<int>(state.range(0));
    Log::SetQuiet(true);
    Application app;
    RegisterItemsClasses();
    RegisterItemTransferClasses();
    characters::RegisterCharactersClasses();
    Scene& scene = app.CreateScene("bench");
    app.assets().Create<ItemHelperData>("ItemHelperData").moveDuration = 0.25f;

    ItemInfo& kind = testkit::ItemKind(app, scene, "Onion", "onion", stationCount * kCapacity);

    std::vector<ItemHolderTransferManager*> managers;
    std::vector<HumanoidItemHolder*> characters;
    for (int i = 0; i < stationCount; ++i) {
        const glm::vec3 at(static_cast<float>(i % 40) * 4.0f, 0.0f,
                           static_cast<float>(i / 40) * 4.0f);
        auto* holder = MakeHolder<TypedItemHolder>(scene, "station", at);
        holder->SetAllowedItems(&kind);
        testkit::TriggerBox(holder->sceneObject(), glm::vec3(2.0f));
        ItemHolderTransferManager* manager = testkit::TransferManager(holder, Mode::fromHumanoid);
        auto* hands =
            MakeHolder<HumanoidItemHolder>(scene, "cook", at + glm::vec3(0.3f, 0.0f, 0.0f));
        hands->sceneObject().AddComponent<RigidBody>();
        hands->sceneObject().AddComponent<CapsuleCollider>()->radius = 0.3f;
        for (int k = 0; k < kCapacity; ++k)
            ItemHelper::AddItemImmediate(kind.Template()->Create(), hands);
        managers.push_back(manager);
        characters.push_back(hands);
    }

    // Items that changed hands, counted from the characters' loads: shows the pace is kept.
    std::vector<int> lastCarried(characters.size(), kCapacity);
    std::int64_t moved = 0;
    auto swapDirections = [&] {
        for (std::size_t i = 0; i < managers.size(); ++i) {
            const int carried = characters[i]->TotalItemCount();
            moved += std::abs(carried - lastCarried[i]);
            lastCarried[i] = carried;
            if (managers[i]->IsFromHumanoid() && carried == 0) managers[i]->mode = Mode::toHumanoid;
            if (!managers[i]->IsFromHumanoid() && carried == kCapacity)
                managers[i]->mode = Mode::fromHumanoid;
        }
    };
    for (int i = 0; i < 120; ++i) {  // two seconds: everyone inside, flights in the air
        app.Frame(1.0f / 60.0f);
        swapDirections();
    }
    const std::int64_t stepsBefore = app.time().physicsStepCount;
    moved = 0;
    for (auto _ : state) {
        app.Frame(1.0f / 60.0f);
        state.PauseTiming();
        swapDirections();
        state.ResumeTiming();
    }
    state.counters["physicsStepsPerFrame"] =
        static_cast<double>(app.time().physicsStepCount - stepsBefore) /
        static_cast<double>(state.iterations());
    const double seconds = static_cast<double>(state.iterations()) / 60.0;
    state.counters["transfersPerStationSecond"] =
        static_cast<double>(moved) / seconds / stationCount;
    state.SetItemsProcessed(state.iterations() * stationCount);
}
BENCHMARK(BM_TransferStationsFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bistro::items
