#pragma once
// Switches for the moving parts of a station and of its cook. Every part is optional: a
// station built without an animator, a particle or a tool simply shows less.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace bistro::platform {
class Animator;
class Component;
class ParticleEffect;
class SceneObject;
}  // namespace bistro::platform

namespace bistro::items {
class IItemHolder;
}  // namespace bistro::items

namespace bistro::kitchen {

class StationParts {
public:
    static void SetBool(platform::Animator* animator, const char* name, bool value);
    static void SetFloat(platform::Animator* animator, const char* name, float value);
    static void SetTrigger(platform::Animator* animator, const char* name);
    static void Play(platform::ParticleEffect* particle);
    static void Stop(platform::ParticleEffect* particle);
    static void SetActive(platform::SceneObject* part, bool active);
    static void SetEnabled(platform::Component* part, bool enabled);
    // Puts `tool` at the reference's world position and rotation.
    static void Align(platform::SceneObject* tool, const platform::Transform* reference);
    static void Align(platform::SceneObject* tool, const platform::SceneObject* reference);
    // Drops every item of `holder`, flying ones included; nothing without a holder.
    static void ReleaseAll(items::IItemHolder* holder);

    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // Slot 0 of a station holder: where a dish made there appears.
    static Pose SlotPose(const items::IItemHolder* holder);
    static Pose PoseOf(const platform::SceneObject* part);

    // The playback rate at which one animation cycle fills `length` seconds.
    static float RateFor(float length) { return length > 0.0f ? 1.0f / length : 0.0f; }
};

}  // namespace bistro::kitchen
