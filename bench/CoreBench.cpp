// Per-frame cost of the engine core: ticking components and raising events.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

using namespace bistro::platform;

namespace {

struct Idle : Component {};
struct Ticker : Component {
    float value = 0;
    void Update() override { value += app().time().deltaTime; }
};

// One headless frame of a scene holding 10,000 components, 1,000 of which tick.
void BM_CoreFrame10kComponents1kTicking(benchmark::State& state) {
    Application app;
    Scene& scene = app.CreateScene("bench");
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = scene.CreateObject("o");
        o->AddComponent<Ticker>();
        for (int k = 0; k < 9; ++k) o->AddComponent<Idle>();
    }
    app.Frame(1.0f / 60.0f);  // first activations, and idle classes leave the tick lists
    for (auto _ : state) app.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CoreFrame10kComponents1kTicking);

struct Counter {
    long n = 0;
    void On(int v) { n += v; }
};

void BM_EventRaise100Listeners(benchmark::State& state) {
    Event<int> e;
    std::vector<Counter> counters(100);
    for (auto& c : counters) e.Add(&c, &Counter::On);
    for (auto _ : state) e.Raise(1);
    benchmark::DoNotOptimize(counters[0].n);
}
BENCHMARK(BM_EventRaise100Listeners);

}  // namespace
