#pragma once
// A pooled particle effect placed at a point or on a transform. Each placement clears the
// effect before and after moving, so no particle of an earlier use is drawn at the new spot.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Describe.h"
#include "platform/visual/ParticleEffect.h"

namespace bistro::frame {

class PooledParticleSystem : public PooledComponent {
public:
    static constexpr const char* kClassName = "PooledParticleSystem";

    enum class Placement {
        Position,             // at the transform's position
        PositionAndRotation,  // at its position and rotation
        Parented,             // parented to it: its position and rotation, local scale 1
    };

    platform::Ref<platform::ParticleEffect> MyParticleSystem;  // on its own object

    // On a template: an instance (activated) with its effect cleared, then placed.
    PooledParticleSystem* Create();
    PooledParticleSystem* Create(glm::vec3 position);
    PooledParticleSystem* Create(glm::vec3 position, glm::quat rotation);
    PooledParticleSystem* Create(platform::Transform& at,
                                 Placement placement = Placement::Position);
    void Create_Void(platform::Transform& at) { Create(at, Placement::Position); }
    void Create_Rotation_Void(platform::Transform& at) {
        Create(at, Placement::PositionAndRotation);
    }
    void Create_Parented_Void(platform::Transform& at) { Create(at, Placement::Parented); }

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        PooledComponent::Describe(b);
    }

private:
    void ClearEffect();
};

}  // namespace bistro::frame
