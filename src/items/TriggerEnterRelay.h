/*
 * Passes each collider that enters the object's trigger to the wired list, by overriding the enter
 * notification alone.
 */
#pragma once
#include "items/TriggerRelay.h"

namespace bistro::items {

class TriggerEnterRelay : public TriggerRelay {
public:
    static constexpr const char* kClassName = "TriggerEnterRelay";

    void OnTriggerEnter(platform::Collider& other) override { Relay(other); }

    template <class B>
    static void Describe(B& b) {
        TriggerRelay::Describe(b);
    }
};

}  // namespace bistro::items
