#pragma once
// A boolean that gates a feature. Each kind tests one thing and raises StateChanged when
// its answer may have changed; the condition itself keeps no state.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::frame {

class Condition : public platform::Component {
public:
    virtual bool ConditionMet() = 0;

    platform::Event<> StateChanged;

    void InvokeStateChanged() { StateChanged.Raise(); }

    // Every condition on the component's object.
    static std::vector<Condition*> GetConditions(const platform::Component& component);
    // True when every condition is met (so for an empty list); stops at the first unmet one.
    // Destroyed conditions are skipped.
    static bool ConditionsMet(const std::vector<Condition*>& conditions);
    static bool ConditionsMet(const std::vector<platform::Ref<Condition>>& conditions);

    template <class B>
    static void Describe(B& b) {
        b.Method("InvokeStateChanged", &Condition::InvokeStateChanged);
    }
};

}  // namespace bistro::frame
