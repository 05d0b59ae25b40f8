#pragma once
// Walks the loaded scenes into a RenderList each frame. Reads the scene only: the renderer
// never changes game state, so a window run and a headless run behave alike.
//
// What is drawn, per active object:
// - MeshRenderer (enabled, visible): its shape with the object's world matrix;
// - SkinnedMeshRenderer: a posed humanoid (platform/render/HumanoidPose.h) in its drawn
//   colour (Renderer::drawnColor), whose height is the object's y scale, feet at the bottom
//   of its unit cube, posed from the Animator on the object, its parents or children; mesh
//   renderers worn on its head (see HeadRig) move with the head;
// - Text and Image outside any interface (no RectTransform on the object or its parents):
//   world-space text and billboards facing the camera. The line height of a Text is half
//   the object's y scale; an Image's quad is the object's x and y scale and shows its
//   sprite's built-in picture, the interface's own (platform/render/SpriteAtlas.h), filled
//   as set;
// - SpriteRenderer (enabled, visible, with a sprite): its sprite from the same atlas as a
//   flat quad in the object's x-y plane, `size` scaled, turned and placed by the object's
//   transform (not turned to the camera), tinted by its colour times its drawn material's;
// - ParticleEffect: particles (platform/render/ParticleSimulator.h).
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <vector>

#include "platform/render/HumanoidPose.h"
#include "platform/render/ParticleSimulator.h"
#include "platform/render/RenderList.h"

namespace bistro::platform {

class Application;
class Component;
class SceneObject;
class Transform;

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
    // How parts worn on a character's head follow it: a mesh renderer placed beside the
    // body (a child of the object holding the character's Animator and SkinnedMeshRenderer
    // body) above the neck moves as the pose moves the head, so hair and hats stay on
    // seated and running characters.
    struct HeadRig {
        bool character = false;
        glm::vec3 base{0.0f};  // the body object's position
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float height = 1.0f;
        glm::vec3 shift{0.0f};  // the head's displacement this frame, world units
    };
    const HeadRig& RigOf(const Transform& parent, float time);
    void WearOnHead(const SceneObject& o, float time, glm::mat4& model);

    ParticleSimulator particles_;
    std::vector<Component*> drawn_;                       // reused between frames
    std::vector<HumanoidPart> parts_;                     // reused between characters
    std::unordered_map<const Transform*, HeadRig> rigs_;  // this frame's, by parent
};

}  // namespace bistro::platform
