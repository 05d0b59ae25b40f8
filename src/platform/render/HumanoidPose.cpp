/*
 * Turns animator state into a list of posed body parts. ReadPoseInput samples the parameters into
 * a plain struct, GaitOf derives the running cycle from it, and PoseHumanoid walks from joint to
 * joint, appending a shape with its body-space matrix for each part. HeadOffset uses the same
 * GaitOf, so things worn on the head can follow the drawn head. Nothing is remembered between
 * calls: equal input gives an equal pose.
 */
#include "platform/render/HumanoidPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/anim/Animator.h"

namespace bistro::platform {

namespace {

constexpr float kTwoPi = 6.2831853f;
const glm::vec4 kSkin{0.96f, 0.78f, 0.62f, 1.0f};
const glm::vec4 kTrousers{0.22f, 0.24f, 0.32f, 1.0f};
const glm::vec4 kSkates{0.15f, 0.15f, 0.17f, 1.0f};

bool Flag(const Animator& a, const char* name) {
    return a.GetBool(name) || a.IsTriggerSet(name) || a.IsInState(name);
}

// A limb hanging from `joint`, turned forward by `pitch` degrees (negative lifts it toward +z).
glm::mat4 Limb(glm::vec3 joint, float pitchDeg, float length, float width) {
    // The transforms apply from last to first: the shape is scaled, shifted down by half its
    // length so that its top end sits on the joint, turned about x and moved into place. Shifting
    // after the turn would swing the limb about its middle.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), joint);
    m = glm::rotate(m, glm::radians(pitchDeg), glm::vec3(1, 0, 0));
    m = glm::translate(m, glm::vec3(0, -length * 0.5f, 0));
    return glm::scale(m, glm::vec3(width, length, width));
}

// Unlike Limb, this turns the shape about its own centre.
glm::mat4 Placed(glm::vec3 centre, glm::vec3 size, float pitchDeg = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    m = glm::rotate(m, glm::radians(pitchDeg), glm::vec3(1, 0, 0));
    return glm::scale(m, size);
}

}  // namespace

HumanoidPoseInput ReadPoseInput(const Animator* animator, float time) {
    HumanoidPoseInput in;
    in.time = time;
    // Without an animator the defaults give a character standing still.
    if (!animator) return in;
    in.running = Flag(*animator, "Running");
    const float speed = animator->GetFloat("RunSpeed");
    // A zero or negative speed falls back to the base rate, so a running character neither freezes
    // in mid-stride nor runs its cycle backwards.
    in.runSpeed = speed > 0.0f ? speed : 1.0f;
    in.carrying = animator->GetBool("Carrying") ||
                  animator->GetIKPositionWeight(AvatarIKGoal::LeftHand) > 0.5f ||
                  animator->GetIKPositionWeight(AvatarIKGoal::RightHand) > 0.5f;
    in.chop = Flag(*animator, "Chop");
    in.flip = Flag(*animator, "Flip");
    in.sit = Flag(*animator, "Sit");
    in.eat = Flag(*animator, "Eat");
    return in;
}

namespace {

struct Gait {
    float stride, bob, lean, drop;
};

Gait GaitOf(const HumanoidPoseInput& in) {
    Gait g{};
    // At runSpeed 1 this makes 1.6 full cycles a second. The bob follows |cos|, so it peaks twice
    // per cycle, when the stride is zero and the legs pass each other. Sitting overrides running.
    const float phase = in.time * in.runSpeed * 1.6f * kTwoPi;
    const bool moving = in.running && !in.sit;
    g.stride = moving ? std::sin(phase) : 0.0f;
    g.bob = moving ? 0.015f * std::abs(std::cos(phase)) : 0.0f;
    g.lean = moving ? 8.0f : 0.0f;
    g.drop = in.sit ? 0.2f : 0.0f;  // a seated body rests on the hips
    return g;
}

}  // namespace

glm::vec3 HeadOffset(const HumanoidPoseInput& in) {
    const Gait g = GaitOf(in);
    return {0.0f, g.bob - g.drop, 0.02f * g.lean / 8.0f};
}

void PoseHumanoid(const HumanoidPoseInput& in, glm::vec4 outfit, std::vector<HumanoidPart>& out) {
    const Gait g = GaitOf(in);
    const float stride = g.stride, bob = g.bob, lean = g.lean, drop = g.drop;

    // Standing still, the ankle ends at -0.05 - 0.22 - 0.205 = -0.475, and half of the 0.05 high
    // foot box brings the sole to -0.5, the ground. Changing a leg length or the hip height breaks
    // this sum.
    const float hipY = -0.05f - drop + bob;
    const float thigh = 0.22f, shin = 0.205f;
    // Thigh pitch and knee bend per leg; a seated leg's shin hangs straight down.
    float thighPitch[2] = {35.0f * stride, -35.0f * stride};
    // Only the leg swung forward bends. At stride -1 leg 0 has its thigh at -35 and its knee at
    // 40, leaving the shin at 5 degrees, nearly upright, while leg 1 trails straight at 35.
    float knee[2] = {std::max(0.0f, -stride) * 40.0f, std::max(0.0f, stride) * 40.0f};
    if (in.sit) {
        thighPitch[0] = thighPitch[1] = -90.0f;
        knee[0] = knee[1] = 90.0f;
    }
    for (int leg = 0; leg < 2; ++leg) {
        const float side = leg == 0 ? -1.0f : 1.0f;
        const glm::vec3 hip(0.065f * side, hipY, 0.0f);
        // The capsule is 0.04 longer than the thigh so that it runs past the knee and overlaps the
        // shin; the knee position uses the bare length.
        out.push_back(
            {MeshShape::Capsule, Limb(hip, thighPitch[leg], thigh + 0.04f, 0.11f), kTrousers});
        const float a = glm::radians(thighPitch[leg]);
        // This is the straight-down vector under the same x rotation as in Limb, so the two must
        // agree. At -90 degrees it becomes (0, 0, 1), which puts a seated knee 0.22 in front of
        // the hip.
        const glm::vec3 kneePos = hip + glm::vec3(0.0f, -std::cos(a), -std::sin(a)) * thigh;
        const float shinPitch = thighPitch[leg] + knee[leg];
        out.push_back(
            {MeshShape::Capsule, Limb(kneePos, shinPitch, shin + 0.03f, 0.095f), kTrousers});
        // The skates (or shoes) under the shin.
        const float b = glm::radians(shinPitch);
        const glm::vec3 foot = kneePos + glm::vec3(0.0f, -std::cos(b), -std::sin(b)) * shin;
        out.push_back({MeshShape::RoundedBox,
                       Placed(foot + glm::vec3(0, 0.0f, 0.03f), {0.1f, 0.05f, 0.18f}, shinPitch),
                       kSkates});
    }

    const glm::vec3 torso(0.0f, 0.085f - drop + bob, 0.0f);
    out.push_back({MeshShape::Capsule, Placed(torso, {0.27f, 0.36f, 0.18f}, lean), outfit});
    out.push_back({MeshShape::Sphere, Placed(kHeadRest + HeadOffset(in), glm::vec3(0.2f)), kSkin});

    // Arms: swing against the legs when running; held out front to carry; working poses.
    float leftArm = -30.0f * stride, rightArm = 30.0f * stride;
    // Later poses overwrite earlier ones, so a seated carrier shows the seated arms and flipping
    // wins over chopping. Eating replaces the right arm alone; the left keeps whatever was chosen
    // before.
    if (in.carrying) leftArm = rightArm = -80.0f;
    if (in.sit) leftArm = rightArm = -40.0f;
    if (in.chop) {
        leftArm = -55.0f;
        // The chopping arm swings between -35 and -105 degrees, four times a second.
        rightArm = -70.0f - 35.0f * std::sin(in.time * 4.0f * kTwoPi);
    }
    if (in.flip) {
        leftArm = -70.0f;
        rightArm = -75.0f + 20.0f * std::sin(in.time * 3.0f * kTwoPi);
    }
    // |sin| repeats every half turn, so the halved phase gives 1.5 bites a second, lifting the arm
    // from level at -90 to -140 degrees.
    if (in.eat) rightArm = -90.0f - 50.0f * std::abs(std::sin(in.time * 1.5f * kTwoPi * 0.5f));
    const float armLength = 0.3f;
    for (float side : {-1.0f, 1.0f}) {
        const float pitch = side < 0 ? leftArm : rightArm;
        const glm::vec3 shoulder(0.165f * side, 0.21f - drop + bob, 0.0f);
        out.push_back({MeshShape::Capsule, Limb(shoulder, pitch, armLength, 0.075f), outfit});
        const float a = glm::radians(pitch);
        const glm::vec3 hand = shoulder + glm::vec3(0.0f, -std::cos(a), -std::sin(a)) * armLength;
        out.push_back({MeshShape::Sphere, Placed(hand, glm::vec3(0.075f)), kSkin});
    }
}

}  // namespace bistro::platform
