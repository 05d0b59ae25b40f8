// Per-frame cost of item flights: 2,000 items flying between 100 holders. Items that land are
// sent on to the next holder between frames (outside the timing), so every timed frame moves
// about 2,000 flights and lands the ones that arrive.
#include <benchmark/benchmark.h>

#include <vector>

#include "items/Formation_Grid.h"
#include "items/GenericItemHolder.h"
#include "items/Item.h"
#include "items/ItemHelper.h"
#include "items/ItemHelperData.h"
#include "items/ItemInfo.h"
#include "items/ItemsClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "testkit/ItemKinds.h"
#include "testkit/SceneObjects.h"

namespace bistro::items {
namespace {

using namespace bistro::platform;

// With flights of 0.3 s, an item is in the air for about 19 frames.
constexpr float kFrameDelta = 0.016f;

void BM_ItemFlightsFrame(benchmark::State& state) {
    const int itemCount = static_cast<int>(state.range(0));
    constexpr int kHolders = 100;
    Log::SetQuiet(true);
    Application app;
    RegisterItemsClasses();
    Scene& scene = app.CreateScene("bench");
    auto& tuning = app.assets().Create<ItemHelperData>("ItemHelperData");
    tuning.moveDuration = 0.3f;
    tuning.heightMultiplier = 1.0f;
    // The arc starts and ends at height 0 and peaks at 1 halfway.
    tuning.heightCurve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});

    ItemInfo& kind = testkit::ItemKind(app, scene, "Burger", "burger", itemCount);

    std::vector<GenericItemHolder*> holders;
    for (int i = 0; i < kHolders; ++i) {
        SceneObject* o = scene.CreateObject("holder");
        // Ten by ten holders, 3 units apart: holder 37 stands at (21, 0, 9).
        o->transform().SetPosition(
            glm::vec3(static_cast<float>(i % 10) * 3.0f, 0.0f, static_cast<float>(i / 10) * 3.0f));
        items::Formation_Grid* grid = testkit::Grid(o, 2, 2, glm::vec3(0.4f, 0.2f, 0.4f));
        holders.push_back(o->AddComponentWith<GenericItemHolder>([&](GenericItemHolder& h) {
            // Room for every item in each holder, so no transfer is turned away however the items
            // bunch up.
            h.capacity = itemCount;
            h.moveFirst = true;
            h.formation = Ref<Formation>(grid);
        }));
    }
    for (int i = 0; i < itemCount; ++i) {
        // Items are dealt out in turn, so 2,000 items give each holder 20. Item 1000 takes off
        // after 0.15 s, half a flight.
        IItem* item = kind.Template()->Create();
        // Spread the take-offs over a flight's length so that landings happen every frame.
        ItemHelper::AddItem(item, holders[static_cast<std::size_t>(i % kHolders)],
                            0.3f * static_cast<float>(i) / static_cast<float>(itemCount));
    }

    std::int64_t restarted = 0;
    for (auto _ : state) {
        app.Frame(kFrameDelta);
        state.PauseTiming();
        for (int i = 0; i < kHolders; ++i) {
            GenericItemHolder* from = holders[static_cast<std::size_t>(i)];
            // 37 shares no factor with 100, so an item passes through all the holders before it
            // returns to its first; from holder 90 it goes to 27.
            GenericItemHolder* to = holders[static_cast<std::size_t>((i + 37) % kHolders)];
            // The loop ends because a transfer takes the item away from its holder.
            while (from->HasUsableItem()) {
                ItemHelper::TransferItem(from, to);
                ++restarted;
            }
        }
        state.ResumeTiming();
    }
    // With 2,000 items and about 19 frames a flight, expect a little over 100 restarts a frame;
    // far fewer would mean that items are not landing and the frame time covers less work.
    state.counters["restartsPerFrame"] = benchmark::Counter(
        static_cast<double>(restarted) / static_cast<double>(state.iterations()));
    Log::SetQuiet(false);
}
BENCHMARK(BM_ItemFlightsFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bistro::items
