#pragma once
// Runs its call list once, when the component is created.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class CreationRelay : public platform::Component {
public:
    static constexpr const char* kClassName = "CreationRelay";

    platform::CallList<> onCreated;

    void OnCreated() override { onCreated.Invoke(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("onCreated", &CreationRelay::onCreated);
    }
};

}  // namespace bistro::frame
