#pragma once
// Met while no scene load runs through the loading screen.
#include "frame/scheduling/Condition.h"

namespace bistro::frame {

class Condition_NotLoading : public Condition {
public:
    static constexpr const char* kClassName = "Condition_NotLoading";

    bool ConditionMet() override;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        Condition::Describe(b);
    }

private:
    void OnLoadingChanged() { InvokeStateChanged(); }
};

}  // namespace bistro::frame
