#pragma once
// Runs a designer-wired call at the end of every period; each period's length is drawn
// uniformly from `durationRange`.
#include <glm/glm.hpp>

#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::frame {

class ActionRepeater : public platform::Component {
public:
    static constexpr const char* kClassName = "ActionRepeater";

    glm::vec2 durationRange{1.0f, 1.0f};  // (min, max) seconds [Limit: 0 <= x <= y]
    bool useUncaledTime = false;          // count real time, so a time scale of 0 does not stop it
    float offset = 0.0f;                  // seconds of head start of the first period [Limit: none]
    platform::CallList<> action;
    float duration = 0.0f;  // the current period, seconds
    float timer = 0.0f;     // seconds counted in the current period

    // Runs the action once now; the period cycle is not touched.
    void RunAction();

    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("durationRange", &ActionRepeater::durationRange);
        b.Field("useUncaledTime", &ActionRepeater::useUncaledTime);
        b.Field("offset", &ActionRepeater::offset);
        b.Field("action", &ActionRepeater::action);
        b.Method("RunAction", &ActionRepeater::RunAction);
    }

private:
    float DrawDuration();
};

}  // namespace bistro::frame
