#pragma once
// A hand-driven frame loop for sequence tests: physics steps, then the after-update tick,
// then the end-of-frame tick, with every clock advanced by a fixed delta. Sequences write
// "label@frame:phase" lines to the journal so a test can read what ran where.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/sequence/SequenceScheduler.h"

namespace bistro::platform::sequence_test {

struct Loop {
    Time time;
    // Exact in binary, so frame counts expected from times are exact.
    float delta = 0.25f;
    const char* phase = "outside";
    std::vector<std::string> journal;
    // Last, so it is destroyed first: the sequences it destroys may still write the journal.
    SequenceScheduler scheduler{time};

    void Mark(const std::string& label) {
        journal.push_back(fmt::format("{}@{}:{}", label, time.frameCount, phase));
    }

    // Advances the clocks and runs the frame's physics steps; the frame's hooks would run next.
    void BeginFrame(int physicsSteps = 0) {
        time.unscaledDeltaTime = delta;
        time.deltaTime = delta * time.timeScale;
        time.unscaledTime += delta;
        time.realtimeSinceStartup += delta;
        time.time += time.deltaTime;
        for (int i = 0; i < physicsSteps; ++i) {
            time.inPhysicsStep = true;
            ++time.physicsStepCount;
            phase = "physics";
            scheduler.Tick(SequencePhase::AfterPhysicsStep);
            time.inPhysicsStep = false;
        }
        phase = "hooks";
    }

    void EndFrame() {
        phase = "update";
        scheduler.Tick(SequencePhase::AfterUpdate);
        phase = "end";
        scheduler.Tick(SequencePhase::EndOfFrame);
        phase = "outside";
        ++time.frameCount;
    }

    void Frame(int physicsSteps = 0) {
        BeginFrame(physicsSteps);
        EndFrame();
    }

    void Frames(int count, int physicsSteps = 0) {
        for (int i = 0; i < count; ++i) Frame(physicsSteps);
    }
};

// Counts its destructions, to show that stopping a sequence runs its locals' destructors.
struct DestructionCounter {
    int* count;
    explicit DestructionCounter(int* c) : count(c) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++*count; }
};

}  // namespace bistro::platform::sequence_test
