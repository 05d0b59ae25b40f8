/*
 * Finds or creates the joystick on demand, trying the cheapest source first: the cached reference,
 * then a search of the application, then a new object. Whatever is found or made is cached for
 * later calls.
 */
#include "characters/input/DragInputProvider.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::characters {

using namespace bistro::platform;

characters::DragInput* DragInputProvider::DragInput() {
    if (characters::DragInput* live = instance_.Get()) return live;
    if (!Application::HasCurrent()) return nullptr;
    Application& app = Application::Current();
    if (characters::DragInput* found = app.FindObjectOfType<characters::DragInput>()) {
        instance_ = found;
        return found;
    }
    Scene* scene = app.activeScene();
    // Tested after the search, so an existing joystick is still returned while quitting but no new
    // one is made.
    if (app.hasQuit() || !scene) return nullptr;

    characters::DragInput* made = nullptr;
    if (characters::DragInput* t = dragInputTemplate.Get()) {
        if (SceneObject* copy = app.Instantiate(t->sceneObject())) {
            copy->SetActive(true);  // templates are kept switched off
            made = copy->GetComponent<characters::DragInput>();
        }
        if (!made) Log::Error("DragInputProvider \"{}\": its template could not be copied", name());
    }
    // Reached without a template and also after a failed copy, so a broken template still leaves a
    // working plain joystick.
    if (!made) made = scene->CreateObject("DragInput")->AddComponent<characters::DragInput>();
    instance_ = made;
    return made;
}

}  // namespace bistro::characters
