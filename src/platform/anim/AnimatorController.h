#pragma once
// The states of an animator and the parameter conditions that move between them.
// A state plays one clip (or none: a pose held by parameters alone, such as "Running").
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::platform {

struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1.0f;          // playback rate multiplier [Limit: >= 0]
    std::string speedParameter;  // a float parameter multiplying `speed`, when named

    template <class B>
    static void Describe(B& b) {
        b.Field("name", &AnimatorState::name);
        b.Field("clip", &AnimatorState::clip);
        b.Field("speed", &AnimatorState::speed);
        b.Field("speedParameter", &AnimatorState::speedParameter);
    }
};

// From `from` (or from any state when `from` is empty) to `to` when the trigger is set, or
// when the bool parameter equals `boolValue`, or, with neither, when `from`'s clip has ended.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolParameter;
    bool boolValue = true;

    template <class B>
    static void Describe(B& b) {
        b.Field("from", &AnimatorTransition::from);
        b.Field("to", &AnimatorTransition::to);
        b.Field("trigger", &AnimatorTransition::trigger);
        b.Field("boolParameter", &AnimatorTransition::boolParameter);
        b.Field("boolValue", &AnimatorTransition::boolValue);
    }
};

class AnimatorController : public Asset {
public:
    static constexpr const char* kClassName = "AnimatorController";

    std::vector<AnimatorState> states;  // the first is the entry state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("states", &AnimatorController::states);
        b.Field("transitions", &AnimatorController::transitions);
        b.Rule("transitions", "must name states of this controller",
               [](const AnimatorController& c) {
                   for (const AnimatorTransition& t : c.transitions)
                       if ((!t.from.empty() && !c.FindState(t.from)) || !c.FindState(t.to))
                           return false;
                   return true;
               });
    }
};

inline const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace bistro::platform
