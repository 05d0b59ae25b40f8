#pragma once
// Evaluates the conditions on its own object at the moments designers choose and runs the
// wired calls for the result. It does not follow StateChanged by itself: users that need
// live updates subscribe to each condition and call Check().
#include <vector>

#include "frame/scheduling/Condition.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::frame {

class ConditionListener : public platform::Component {
public:
    static constexpr const char* kClassName = "ConditionListener";

    platform::CallList<> onConditionsMet;
    platform::CallList<> onConditionsNotMet;
    platform::CallList<bool> onCondition;     // with the result
    platform::CallList<bool> onNotCondition;  // with its negation
    bool checkOnCreated = false;
    bool checkOnEnabled = false;
    bool checkOnFirstActivated = false;
    std::vector<platform::Ref<Condition>> conditions;  // gathered from its object when created

    void Check();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("onConditionsMet", &ConditionListener::onConditionsMet);
        b.Field("onConditionsNotMet", &ConditionListener::onConditionsNotMet);
        b.Field("onCondition", &ConditionListener::onCondition);
        b.Field("onNotCondition", &ConditionListener::onNotCondition);
        b.Field("checkOnCreated", &ConditionListener::checkOnCreated);
        b.Field("checkOnEnabled", &ConditionListener::checkOnEnabled);
        b.Field("checkOnFirstActivated", &ConditionListener::checkOnFirstActivated);
        b.Method("Check", &ConditionListener::Check);
    }
};

}  // namespace bistro::frame
