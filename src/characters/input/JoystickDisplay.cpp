/*
 * Polls the drag joystick in LateUpdate and mirrors its state onto the interface objects. The
 * switch for drawing lives in per-application state, so every display in one application obeys it.
 */
#include "characters/input/JoystickDisplay.h"

#include "platform/core/Application.h"

namespace bistro::characters {

using namespace bistro::platform;

namespace {

struct Statics {
    bool drawn = true;
};

}  // namespace

bool JoystickDisplay::InputDrawn(Application& app) {
    return app.State<Statics>().drawn;
}

void JoystickDisplay::SetInputDrawn(Application& app, bool drawn) {
    app.State<Statics>().drawn = drawn;
}

void JoystickDisplay::LateUpdate() {
    characters::DragInput* drag = dragInputProvider
                                      ? dragInputProvider->DragInput()
                                      : app().FindObjectOfType<characters::DragInput>();
    const bool shown = drag && drag->IsPointerDrag() && InputDrawn(app());
    // SetActive is called only on a change, not every frame.
    if (SceneObject* c = content.Get(); c && c->activeSelf() != shown) c->SetActive(shown);
    if (!shown) return;
    if (RectTransform* a = anchor.Get()) {
        a->SetScreenPosition(drag->InitialMousePos());
        // The diameter is divided by the placed scale: a radius of 100 at scale 2 gives a size of
        // 100. A scale of zero keeps the old size.
        if (auto placed = a->Placed(); placed && placed->scale.x > 0.0f)
            a->sizeDelta = glm::vec2(2.0f * drag->Radius() / placed->scale.x);
    }
    if (RectTransform* k = knob.Get()) k->SetScreenPosition(drag->MousePos());
}

}  // namespace bistro::characters
