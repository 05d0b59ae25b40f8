#pragma once
// The procedural character drawn for a SkinnedMeshRenderer: capsule body, sphere head,
// limbs, posed from the character's animator parameters so a player can tell who walks,
// carries, chops, flips, sits or eats.
//
// Parts are placed in body space: one unit is the character's height, feet at y = -0.5,
// the top of the head at about +0.47, facing +z. The renderer maps body space onto the
// object with its height (the object's y scale) so characters never stretch.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshShapes.h"

namespace bistro::platform {

class Animator;

struct HumanoidPoseInput {
    bool running = false;
    float runSpeed = 1.0f;  // multiple of the base stride rate
    bool carrying = false;
    bool chop = false, flip = false, sit = false, eat = false;
    float time = 0.0f;  // seconds: the phase of the cycles
};

struct HumanoidPart {
    MeshShape shape = MeshShape::Capsule;
    glm::mat4 local{1.0f};  // body space
    glm::vec4 color{1.0f};
};

// Reads "Running", "RunSpeed", "Chop", "Flip", "Sit", "Eat" (bools, or triggers, or the
// current state's name) and carrying (the hands' IK weights, or a "Carrying" bool).
HumanoidPoseInput ReadPoseInput(const Animator* animator, float time);

// Appends the parts; `outfit` colours the coat and arms.
void PoseHumanoid(const HumanoidPoseInput& in, glm::vec4 outfit, std::vector<HumanoidPart>& out);

// Where the head's centre rests when the character stands still (body space).
inline constexpr glm::vec3 kHeadRest{0.0f, 0.37f, 0.0f};
// Anything placed on a character above this body-space height (hair, a hat) is worn on the
// head and moves with it.
inline constexpr float kNeckHeight = 0.3f;
// How far the pose moves the head from its rest (body space): down when seated, bobbing
// and leaning when running.
glm::vec3 HeadOffset(const HumanoidPoseInput& in);

}  // namespace bistro::platform
