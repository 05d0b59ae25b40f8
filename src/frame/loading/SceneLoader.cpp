/*
 * Passes scene switches straight to the application, without the loading screen, and sets the
 * target frame rate.
 */
#include "frame/loading/SceneLoader.h"

#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

void SceneLoader::ReloadScene() {
    Application& app = Application::Current();
    if (Scene* s = app.activeScene()) {
        // A scene whose own build index is negative is looked up by name instead. With no active
        // scene nothing happens.
        const int index = s->buildIndex() >= 0 ? s->buildIndex() : app.BuildIndexOf(s->name());
        app.LoadScene(index);
    }
}

void SceneLoader::LoadScene(int buildIndex) {
    Application::Current().LoadScene(buildIndex);
}

// A described method: call lists hand it its argument by value.
void SceneLoader::LoadScene(std::string sceneName) {  // NOLINT(performance-unnecessary-value-param)
    Application::Current().LoadScene(sceneName);
}

void FrameRateManager::SetFrameRate() {
    Application::Current().time().targetFrameRate = kTargetFrameRate;
}

}  // namespace bistro::frame
