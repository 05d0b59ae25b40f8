#pragma once
// A named stretch of animation time with events. The engine draws characters procedurally
// from animator parameters, so a clip carries no poses: it is a length, a loop flag and the
// events that fire as its time passes (an unlock's "appear" finishing, a sound on a step).
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

struct AnimationEvent {
    float time = 0.0f;     // seconds from the clip's start [Limit: 0..length]
    std::string function;  // a described method of a component on the animator's object
    std::string stringParameter;
    int intParameter = 0;         // passed as is [Limit: none]
    float floatParameter = 0.0f;  // passed as is [Limit: none]

    template <class B>
    static void Describe(B& b) {
        b.Field("time", &AnimationEvent::time);
        b.Field("function", &AnimationEvent::function);
        b.Field("stringParameter", &AnimationEvent::stringParameter);
        b.Field("intParameter", &AnimationEvent::intParameter);
        b.Field("floatParameter", &AnimationEvent::floatParameter);
    }
};

class AnimationClip : public Asset {
public:
    static constexpr const char* kClassName = "AnimationClip";

    float length = 1.0f;  // seconds, above 0 [Limit: > 0]
    bool loop = false;
    std::vector<AnimationEvent> events;  // any order; fired in time order

    template <class B>
    static void Describe(B& b) {
        b.Field("length", &AnimationClip::length);
        b.Field("loop", &AnimationClip::loop);
        b.Field("events", &AnimationClip::events);
        b.Rule("length", "must be above 0", [](const AnimationClip& c) { return c.length > 0; });
        b.Rule("events", "event times must lie within the clip", [](const AnimationClip& c) {
            for (const AnimationEvent& e : c.events)
                if (e.time < 0 || e.time > c.length) return false;
            return true;
        });
    }
};

}  // namespace bistro::platform
