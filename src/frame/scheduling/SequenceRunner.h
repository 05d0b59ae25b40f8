#pragma once
// The application-wide runner of timed sequences: sequences started here belong to no game
// object, so they keep running across scene loads and after their caller is gone.
// Created on first use on its own surviving object.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/sequence/Sequence.h"

namespace bistro::frame {

class SequenceRunner : public platform::Component {
public:
    static constexpr const char* kClassName = "SequenceRunner";

    // The runner, created when there is none (also after its object was destroyed).
    static SequenceRunner& instance();
    // Starts `sequence` on the runner; it stops only when it ends or is stopped by handle.
    static platform::SequenceHandle RunSequence(platform::Sequence sequence);
    static void StopSequenceOnRunner(platform::SequenceHandle handle);

    void OnDestroyed() override;

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::frame
