/*
 * Pairs an animator with one key that all three setters share, so a wired call supplies nothing
 * but the value. The setters differ in the value's type, and the call picks which one applies. To
 * drive a second parameter independently, use another component with its own key.
 */
#pragma once
// Sets one named animator parameter from designer-wired calls (a button, an event).
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::presentation {

class AnimatorParamSetter : public platform::Component {
public:
    static constexpr const char* kClassName = "AnimatorParamSetter";

    platform::Ref<platform::Animator> animator;
    std::string key;  // the parameter's name

    void SetBool(bool value);
    void SetFloat(float value);
    void SetInt(int value);

    template <class B>
    static void Describe(B& b) {
        b.Field("animator", &AnimatorParamSetter::animator);
        b.Field("key", &AnimatorParamSetter::key);
        b.Method("SetBool", &AnimatorParamSetter::SetBool);
        b.Method("SetFloat", &AnimatorParamSetter::SetFloat);
        b.Method("SetInt", &AnimatorParamSetter::SetInt);
    }
};

}  // namespace bistro::presentation
