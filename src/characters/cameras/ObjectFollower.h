#pragma once
// A pooled object that trails a target with an offset and a rotation, smoothed (critically
// damped) in unscaled time after all per-frame updates, so it keeps up during slow motion.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class ObjectFollower : public frame::PooledComponent {
public:
    static constexpr const char* kClassName = "ObjectFollower";

    enum class SpaceEnum { World = 0, Self = 1 };

    struct Properties {
        SpaceEnum positionSpace = SpaceEnum::World;  // Self: the offset along the target's axes
        glm::vec3 positionOffset{0.0f};              // m [Limit: none]
        SpaceEnum rotationSpace = SpaceEnum::World;  // Self: the rotation after the target's
        glm::vec3 rotation{0.0f};                    // Euler degrees [Limit: none]

        template <class B>
        static void Describe(B& b) {
            b.Field("positionSpace", &Properties::positionSpace);
            b.Field("positionOffset", &Properties::positionOffset);
            b.Field("rotationSpace", &Properties::rotationSpace);
            b.Field("rotation", &Properties::rotation);
        }
    };

    platform::Ref<platform::SceneObject> target;
    Properties properties;
    float smoothTime = 0.1f;  // seconds [Limit: >= 0]

    // An instance of `followerTemplate` from its pool, following `target`. It starts on the
    // target's point and rotation at rest, not wherever it was when it was last freed.
    static ObjectFollower* Create(ObjectFollower* followerTemplate, platform::Transform* target);

    glm::vec3 TargetPoint() const;
    glm::quat TargetRotation() const;
    // Puts it on the target's point and rotation at once, with no velocity.
    void Snap();

    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
        b.Field("target", &ObjectFollower::target);
        b.Field("properties", &ObjectFollower::properties);
        b.Field("smoothTime", &ObjectFollower::smoothTime);
    }

private:
    glm::vec3 positionVelocity_{0.0f};
    glm::quat rotationVelocity_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::ObjectFollower::SpaceEnum> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, characters::ObjectFollower::SpaceEnum>> Values() {
        using S = characters::ObjectFollower::SpaceEnum;
        return {{"World", S::World}, {"Self", S::Self}};
    }
};
}  // namespace bistro::platform
