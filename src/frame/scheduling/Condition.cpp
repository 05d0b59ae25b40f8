/*
 * Gathers the conditions on an object and joins their answers with a logical AND, asking them in
 * list order.
 */
#include "frame/scheduling/Condition.h"

#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

std::vector<Condition*> Condition::GetConditions(const Component& component) {
    return component.sceneObject().GetComponents<Condition>();
}

bool Condition::ConditionsMet(const std::vector<Condition*>& conditions) {
    for (Condition* c : conditions) {
        // A null entry does not count as unmet, so a list of nothing but nulls gives true.
        if (c && !c->ConditionMet()) return false;
    }
    return true;
}

bool Condition::ConditionsMet(const std::vector<Ref<Condition>>& conditions) {
    for (const Ref<Condition>& r : conditions) {
        if (Condition* c = r.Get(); c && !c->ConditionMet()) return false;
    }
    return true;
}

}  // namespace bistro::frame
