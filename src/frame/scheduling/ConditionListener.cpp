/*
 * Tests the gathered conditions and passes one result to three call lists: met or not met, then
 * the result, then its negation.
 */
#include "frame/scheduling/ConditionListener.h"

namespace bistro::frame {

using namespace bistro::platform;

void ConditionListener::Check() {
    const bool met = Condition::ConditionsMet(conditions);
    if (met) {
        onConditionsMet.Invoke();
    } else {
        onConditionsNotMet.Invoke();
    }
    onCondition.Invoke(met);
    onNotCondition.Invoke(!met);
}

void ConditionListener::OnCreated() {
    // Gathered before the optional check, which would take an empty list as met.
    conditions.clear();
    for (Condition* c : Condition::GetConditions(*this)) conditions.emplace_back(c);
    if (checkOnCreated) Check();
}

void ConditionListener::OnEnabled() {
    if (checkOnEnabled) Check();
}

void ConditionListener::OnFirstActivated() {
    if (checkOnFirstActivated) Check();
}

}  // namespace bistro::frame
