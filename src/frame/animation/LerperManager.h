#pragma once
// Triggers a group of animators together.
#include <vector>

#include "frame/animation/Lerper.h"

namespace bistro::VelmoAssets::Lerper {

class LerperManager : public platform::Component {
public:
    static constexpr const char* kClassName = "LerperManager";

    bool autoPopulateLerpers = true;  // take every animator on its own object when created
    std::vector<platform::Ref<Lerper>> lerpers;

    void AnimateToFirstValue();
    void AnimateToSecondValue();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("autoPopulateLerpers", &LerperManager::autoPopulateLerpers);
        b.Field("lerpers", &LerperManager::lerpers);
        b.Method("AnimateToFirstValue", &LerperManager::AnimateToFirstValue);
        b.Method("AnimateToSecondValue", &LerperManager::AnimateToSecondValue);
    }
};

}  // namespace bistro::VelmoAssets::Lerper
