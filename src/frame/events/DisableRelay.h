#pragma once
// Runs its call list each time the component is disabled.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class DisableRelay : public platform::Component {
public:
    static constexpr const char* kClassName = "DisableRelay";

    platform::CallList<> onDisabled;

    void OnDisabled() override { onDisabled.Invoke(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("onDisabled", &DisableRelay::onDisabled);
    }
};

}  // namespace bistro::frame
