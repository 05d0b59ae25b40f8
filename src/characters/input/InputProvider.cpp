/*
 * Returns the shared InputManager, searching for a live one before copying the template, and
 * caches the result. The reference is checked on every call, so once the cached instance is gone
 * the search runs again.
 */
#include "characters/input/InputProvider.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

InputManager* InputProvider::Instance() {
    if (InputManager* live = instance_.Get()) return live;
    if (!Application::HasCurrent()) return nullptr;
    Application& app = Application::Current();
    if (InputManager* found = app.FindObjectOfType<InputManager>()) {
        instance_ = found;
        return found;
    }
    InputManager* t = inputManagerTemplate.Get();
    // Unlike the search above, making a copy needs a template, an active scene and an application
    // that has not quit.
    if (!t || app.hasQuit() || !app.activeScene()) return nullptr;
    SceneObject* copy = app.Instantiate(t->sceneObject());
    InputManager* made = copy ? copy->GetComponent<InputManager>() : nullptr;
    if (!made) {
        Log::Error("InputProvider \"{}\": its template could not be copied", name());
        return nullptr;
    }
    copy->SetActive(true);  // templates are kept switched off
    app.KeepAcrossLoads(*copy);
    instance_ = made;
    return made;
}

}  // namespace bistro::characters
