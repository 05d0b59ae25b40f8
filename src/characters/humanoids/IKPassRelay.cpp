/*
 * Raises this component's own event each time the animator's IK pass fires, but only between
 * enabling and disabling; with no animator it stays silent.
 */
#include "characters/humanoids/IKPassRelay.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

void IKPassRelay::OnEnabled() {
    platform::Animator* animator = GetComponent<platform::Animator>();
    if (!animator) return;
    connection_ = animator->IKPass.Connect([this](int layer) { IKPass.Raise(layer); });
}

void IKPassRelay::OnDisabled() {
    connection_.Reset();
}

}  // namespace bistro::characters
