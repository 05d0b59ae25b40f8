/*
 * Passes each collider that leaves the object's trigger to the wired list, by overriding the exit
 * notification alone.
 */
#pragma once
#include "items/TriggerRelay.h"

namespace bistro::items {

class TriggerExitRelay : public TriggerRelay {
public:
    static constexpr const char* kClassName = "TriggerExitRelay";

    void OnTriggerExit(platform::Collider& other) override { Relay(other); }

    template <class B>
    static void Describe(B& b) {
        TriggerRelay::Describe(b);
    }
};

}  // namespace bistro::items
