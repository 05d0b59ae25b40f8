/*
 * Subscribes on enabling and unsubscribes on disabling with the same object and method, so the
 * shared asset keeps no call into a disabled component.
 */
#pragma once
// Runs a designer-wired call list whenever its ScriptableEvent is raised, while enabled.
#include "frame/events/ScriptableEvent.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class ScriptableEventListener : public platform::Component {
public:
    static constexpr const char* kClassName = "ScriptableEventListener";

    // Keep this unchanged while enabled: OnDisabled removes from whichever asset it names at that
    // moment, not from the one subscribed to.
    ScriptableEvent* Event = nullptr;
    platform::CallList<> Listener;

    void OnEventInvoked() { Listener.Invoke(); }

    void OnEnabled() override {
        ScriptableEvent::Add(Event, this, &ScriptableEventListener::OnEventInvoked);
    }
    void OnDisabled() override {
        ScriptableEvent::Remove(Event, this, &ScriptableEventListener::OnEventInvoked);
    }

    template <class B>
    static void Describe(B& b) {
        b.Field("Event", &ScriptableEventListener::Event);
        b.Field("Listener", &ScriptableEventListener::Listener);
        // Exposed by name so that a designer-wired call can run the list without raising the
        // event.
        b.Method("OnEventInvoked", &ScriptableEventListener::OnEventInvoked);
    }
};

}  // namespace bistro::frame
