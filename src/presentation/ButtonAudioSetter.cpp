#include "presentation/ButtonAudioSetter.h"

#include "platform/core/Application.h"
#include "platform/ui/Button.h"

namespace bistro::presentation {

using namespace bistro::platform;

void ButtonAudioSetter::OnFirstActivated() {
    Scene* scene = app().activeScene();
    if (!scene || !audio) return;
    // The asset outlives every scene, so the listeners may keep a plain pointer to it. They
    // last until this setter is destroyed, with the scene that holds the buttons.
    VelmoAssets::Audio::ScriptableAudio* sound = audio;
    for (SceneObject* root : scene->RootObjects()) {
        for (Button* button : root->GetComponentsInChildren<Button>(true)) {
            Listen(button->onClick, [sound] { sound->Play2D(); });
        }
    }
}

}  // namespace bistro::presentation
