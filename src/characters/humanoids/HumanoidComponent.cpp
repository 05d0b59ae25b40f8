/*
 * Gives the parts of a character a cached handle to the Humanoid beside them, filled at creation
 * and searched for again while it yields nothing.
 */
#include "characters/humanoids/HumanoidComponent.h"

#include "characters/humanoids/Humanoid.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

characters::Humanoid* HumanoidComponent::GetHumanoid() {
    if (characters::Humanoid* live = humanoid_.Get()) return live;
    characters::Humanoid* found = GetComponent<characters::Humanoid>();
    humanoid_ = found;
    return found;
}

void HumanoidComponent::OnCreated() {
    GetHumanoid();
}

}  // namespace bistro::characters
