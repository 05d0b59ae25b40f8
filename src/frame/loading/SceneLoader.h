#pragma once
// Scene switches for designer-wired buttons. All synchronous.
#include <string>

#include "platform/core/Asset.h"

namespace bistro::frame {

class SceneLoader : public platform::Asset {
public:
    static constexpr const char* kClassName = "SceneLoader";

    // Loads the active scene again, by its build index.
    void ReloadScene();
    void LoadScene(int buildIndex);
    void LoadScene(std::string sceneName);

    template <class B>
    static void Describe(B&) {}
};

// Sets the engine's target frame rate.
struct FrameRateManager {
    static constexpr int kTargetFrameRate = 60;
    static void SetFrameRate();
};

}  // namespace bistro::frame
