#pragma once
// A small scene built in code for the render tests: a floor, a red box, a blue character and
// a camera above and behind them, with the light sideways so the box's shadow falls in view.
#include <cstdlib>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GlWindow.h"
#include "platform/render/SceneRenderer.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Renderer.h"

namespace bistro::platform::rendertest {

inline const Color kFloor{0.85f, 0.75f, 0.55f, 1.0f};
inline const Color kBox{0.9f, 0.1f, 0.1f, 1.0f};
inline const Color kCoat{0.15f, 0.3f, 0.95f, 1.0f};
inline const glm::vec3 kBoxPosition{0.0f, 0.5f, 0.0f};
inline const glm::vec3 kCharacterFeet{2.5f, 0.0f, 0.0f};

inline SceneObject& AddMesh(Scene& scene, const char* name, MeshShape shape, glm::vec3 position,
                            glm::vec3 scale, Color color) {
    SceneObject& o = *scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = shape;
        r.material.color = color;
    });
    return o;
}

inline Camera& AddCamera(Scene& scene, glm::vec3 position, glm::vec3 lookAt) {
    SceneObject& o = *scene.CreateObject("Camera");
    o.tag = Camera::kMainCameraTag;
    o.transform().SetPosition(position);
    o.transform().SetForward(lookAt - position);
    return *o.AddComponentWith<Camera>([](Camera& c) { c.fieldOfView = 50.0f; });
}

inline void BuildScene(Scene& scene) {
    AddMesh(scene, "Floor", MeshShape::Plane, {0, 0, 0}, {20, 1, 20}, kFloor);
    AddMesh(scene, "Box", MeshShape::Box, kBoxPosition, {1, 1, 1}, kBox);
    SceneObject& cook = *scene.CreateObject("Cook");
    cook.transform().SetPosition(kCharacterFeet + glm::vec3(0, 0.9f, 0));
    cook.transform().SetLocalScale({0.6f, 1.8f, 0.6f});
    cook.AddComponentWith<SkinnedMeshRenderer>(
        [](SkinnedMeshRenderer& r) { r.material.color = kCoat; });
    cook.AddComponent<Animator>();
    AddCamera(scene, {0, 7, -7}, {0.8f, 0.5f, 0});
}

// A hidden window on the offscreen driver (EGL, no display), or nullptr with the reason.
inline std::unique_ptr<GlWindow> OpenTestWindow(int width, int height, std::string& why) {
    WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.hidden = true;
    wo.resizable = false;
    wo.vsync = false;
    wo.videoDriver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen";
    auto w = GlWindow::Open(wo);
    if (!w) {
        why = w.error();
        return nullptr;
    }
    return std::move(w).value();
}

}  // namespace bistro::platform::rendertest
