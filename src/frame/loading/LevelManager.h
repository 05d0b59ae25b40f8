#pragma once
// The older level flow: picks a scene from a list by the stored level number.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/ui/Image.h"

namespace bistro::frame {

class LevelManager : public platform::Component {
public:
    static constexpr const char* kClassName = "LevelManager";

    std::vector<std::string> allScenes;

    // Set when created, cleared when destroyed; not kept across scene loads.
    static LevelManager* Instance();
    // Switches to the scene at (LevelNumber - 1) modulo the list length. A missing manager,
    // an empty list or a level below 1 is refused with one error line.
    static void LoadLevel();
    // The scene index LoadLevel would pick, or -1 when it would refuse.
    static int SceneIndexFor(int levelNumber, std::size_t sceneCount);

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("allScenes", &LevelManager::allScenes);
        b.Rule("allScenes", "must name at least one scene",
               [](const LevelManager& m) { return !m.allScenes.empty(); });
    }
};

// Starts the level flow when first activated. The designer drives its bar.
class Loading : public platform::Component {
public:
    static constexpr const char* kClassName = "Loading";
    platform::Ref<platform::Image> loadingBar;

    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("loadingBar", &Loading::loadingBar);
    }
};

}  // namespace bistro::frame
