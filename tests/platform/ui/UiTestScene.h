#pragma once
// A scene with a canvas at the reference resolution (1 pixel per unit on the default
// 1080 x 1920 screen) and helpers that add rectangles and images under it.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bistro::test {

struct UiTestScene : ::testing::Test {
    platform::Application app;
    platform::Scene& scene = app.CreateScene("ui");
    platform::Pointer& pointer = platform::Pointer::Of(app);
    platform::Canvas* canvas = scene.CreateObject("canvas")->AddComponent<platform::Canvas>();

    // A pinned rectangle: pivot at `position` from the parent's bottom-left, `size` units.
    platform::SceneObject* Rect(const char* name, platform::SceneObject* parent, glm::vec2 position,
                                glm::vec2 size) {
        platform::SceneObject* o =
            scene.CreateObject(name, &(parent ? parent : &canvas->sceneObject())->transform());
        o->AddComponentWith<platform::RectTransform>([&](platform::RectTransform& r) {
            r.anchorMin = r.anchorMax = glm::vec2(0.0f);
            r.pivot = glm::vec2(0.0f);
            r.anchoredPosition = position;
            r.sizeDelta = size;
        });
        return o;
    }
    platform::Image* ImageRect(const char* name, platform::SceneObject* parent, glm::vec2 position,
                               glm::vec2 size) {
        return Rect(name, parent, position, size)->AddComponent<platform::Image>();
    }
    void Tap(glm::vec2 p) {
        pointer.PointerDown(platform::Pointer::kMouse, p);
        app.Frame(0.02f);
        pointer.PointerUp(platform::Pointer::kMouse, p);
        app.Frame(0.02f);
    }
};

}  // namespace bistro::test
