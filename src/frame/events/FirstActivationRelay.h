#pragma once
// Runs its call list once, when the component is first activated.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class FirstActivationRelay : public platform::Component {
public:
    static constexpr const char* kClassName = "FirstActivationRelay";

    platform::CallList<> onFirstActivated;

    void OnFirstActivated() override { onFirstActivated.Invoke(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("onFirstActivated", &FirstActivationRelay::onFirstActivated);
    }
};

}  // namespace bistro::frame
