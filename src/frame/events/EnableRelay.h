#pragma once
// Runs its call list each time the component is enabled.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class EnableRelay : public platform::Component {
public:
    static constexpr const char* kClassName = "EnableRelay";

    platform::CallList<> onEnabled;

    void OnEnabled() override { onEnabled.Invoke(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("onEnabled", &EnableRelay::onEnabled);
    }
};

}  // namespace bistro::frame
