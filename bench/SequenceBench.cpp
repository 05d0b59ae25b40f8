// Per-frame cost of the sequence scheduler with many live sequences.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/sequence/SequenceScheduler.h"
#include "platform/sequence/SequenceSignal.h"

namespace bistro::platform {
namespace {

constexpr float kFrameDelta = 1.0f / 60.0f;

Sequence EveryFrame(std::int64_t* work) {
    for (;;) {
        co_await NextFrame();
        ++*work;
    }
}

Sequence EveryHalfSecond(std::int64_t* work) {
    for (;;) {
        co_await WaitSeconds(0.5f);
        ++*work;
        co_await NextFrame();
    }
}

void AdvanceFrame(Time& time, SequenceScheduler& scheduler) {
    time.unscaledDeltaTime = kFrameDelta;
    time.deltaTime = kFrameDelta * time.timeScale;
    time.unscaledTime += kFrameDelta;
    time.time += time.deltaTime;
    ++time.physicsStepCount;
    scheduler.Tick(SequencePhase::AfterPhysicsStep);
    scheduler.Tick(SequencePhase::AfterUpdate);
    scheduler.Tick(SequencePhase::EndOfFrame);
    ++time.frameCount;
}

// Half the sequences resume every frame, half every half second (started over 30 frames so
// their resumes spread out): one frame's three ticks.
void BM_SequenceFrameTick(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Time time;
    SequenceScheduler scheduler(time);
    std::int64_t work = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            scheduler.Start(nullptr, EveryFrame(&work));
        } else {
            scheduler.Start(nullptr, EveryHalfSecond(&work));
        }
        if (i % (count / 30 + 1) == 0) AdvanceFrame(time, scheduler);
    }
    for (int i = 0; i < 60; ++i) AdvanceFrame(time, scheduler);
    work = 0;
    for (auto _ : state) {
        AdvanceFrame(time, scheduler);
    }
    benchmark::DoNotOptimize(work);
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(work) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SequenceFrameTick)->Arg(10000)->Unit(benchmark::kMicrosecond);

Sequence LongWait(std::int64_t* work) {
    for (;;) {
        co_await WaitSeconds(3600.0f);
        ++*work;
    }
}

Sequence OnSignal(SequenceSignal* signal, std::int64_t* work) {
    for (;;) {
        co_await signal->Wait();
        ++*work;
    }
}

// A hundred sequences that resume every frame beside range(0) that sleep: half on an hour's
// wait, half on a signal that never fires. The frame should cost the same whatever their
// number.
void BM_SequenceSleepers(benchmark::State& state) {
    const auto sleepers = static_cast<int>(state.range(0));
    Time time;
    SequenceScheduler scheduler(time);
    SequenceSignal never;
    std::int64_t work = 0;
    for (int i = 0; i < 100; ++i) scheduler.Start(nullptr, EveryFrame(&work));
    for (int i = 0; i < sleepers; ++i) {
        if (i % 2 == 0) {
            scheduler.Start(nullptr, LongWait(&work));
        } else {
            scheduler.Start(nullptr, OnSignal(&never, &work));
        }
    }
    for (int i = 0; i < 10; ++i) AdvanceFrame(time, scheduler);
    for (auto _ : state) AdvanceFrame(time, scheduler);
    benchmark::DoNotOptimize(work);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SequenceSleepers)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting a sequence (allocating its frame, running it to its first wait) and stopping it.
void BM_SequenceStartStop(benchmark::State& state) {
    Time time;
    SequenceScheduler scheduler(time);
    std::int64_t work = 0;
    for (auto _ : state) {
        SequenceHandle handle = scheduler.Start(&work, EveryFrame(&work));
        scheduler.Stop(handle);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SequenceStartStop);

}  // namespace
}  // namespace bistro::platform
