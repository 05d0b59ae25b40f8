#pragma once
// Walks the loaded scenes into a RenderList each frame. Reads the scene only: the renderer
// never changes game state, so a window run and a headless run behave alike.
//
// What is drawn, per active object:
// - MeshRenderer (enabled, visible): its shape with the object's world matrix;
// - SkinnedMeshRenderer: a posed humanoid (platform/render/HumanoidPose.h) whose height is
//   the object's y scale, feet at the bottom of its unit cube, posed from the Animator on
//   the object, its parents or children;
// - Text and Image outside any interface (no RectTransform on the object or its parents):
//   world-space text and billboards facing the camera. The line height of a Text is half
//   the object's y scale; an Image's quad is the object's x and y scale, cut to the shape
//   its sprite name says ("circle", "ring", "diamond", else a square) and filled as set;
// - ParticleEffect: particles (platform/render/ParticleSimulator.h).
#include <vector>

#include "platform/render/HumanoidPose.h"
#include "platform/render/ParticleSimulator.h"
#include "platform/render/RenderList.h"

namespace bistro::platform {

class Application;

struct RenderSettings {
    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.5f));
    glm::vec4 clearColor{0.62f, 0.80f, 0.86f, 1.0f};
    float shadowRange = 30.0f;
};

class RenderListBuilder {
public:
    RenderSettings settings;

    // `aspect` is the framebuffer's width / height; `deltaTime` ages the particles.
    void Build(Application& app, float aspect, float deltaTime, RenderList& out);

    const ParticleSimulator& particles() const { return particles_; }

private:
    ParticleSimulator particles_;
    std::vector<HumanoidPart> parts_;  // reused between characters
};

}  // namespace bistro::platform
