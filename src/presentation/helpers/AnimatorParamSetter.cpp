/*
 * Forwards each value to the animator call of its type under the shared key; when the handle
 * yields no animator, the call does nothing.
 */
#include "presentation/helpers/AnimatorParamSetter.h"

namespace bistro::presentation {

void AnimatorParamSetter::SetBool(bool value) {
    if (platform::Animator* a = animator.Get()) a->SetBool(key, value);
}

void AnimatorParamSetter::SetFloat(float value) {
    if (platform::Animator* a = animator.Get()) a->SetFloat(key, value);
}

void AnimatorParamSetter::SetInt(int value) {
    if (platform::Animator* a = animator.Get()) a->SetInteger(key, value);
}

}  // namespace bistro::presentation
