#pragma once
// Forwards one kind of the engine's trigger notifications for its object, with the other
// collider, to a designer-wired list. The kinds pick which notification.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/physics/Collider.h"

namespace bistro::items {

using TriggerEvent = platform::CallList<platform::Collider*>;

class TriggerRelay : public platform::Component {
public:
    TriggerEvent onTrigger;

    const TriggerEvent& OnTrigger() const { return onTrigger; }

    template <class B>
    static void Describe(B& b) {
        b.Field("onTrigger", &TriggerRelay::onTrigger);
    }

protected:
    void Relay(platform::Collider& other) { onTrigger.Invoke(&other); }
};

}  // namespace bistro::items
