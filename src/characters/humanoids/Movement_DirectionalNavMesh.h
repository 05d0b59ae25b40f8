#pragma once
// The player's movement: one navigation agent that either the joystick pushes every frame
// (mode directional: relative moves that slide along the mesh's edges, so the cook never
// leaves walkable ground) or that follows a path (mode path: walking to a station's cook
// spot). Switching mode stops the cook, clears the path and connects the joystick exactly
// in mode directional.
#include <glm/glm.hpp>

#include "characters/humanoids/INavMeshMovement.h"
#include "characters/humanoids/JoystickLink.h"
#include "characters/humanoids/Movement.h"
#include "characters/humanoids/NavAgentLink.h"
#include "characters/input/DragInputProvider.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class Movement_DirectionalNavMesh : public Movement, public INavMeshMovement {
public:
    static constexpr const char* kClassName = "Movement_DirectionalNavMesh";

    enum class ModeEnum { directional = 0, path = 1 };

    DragInputProvider* inputProvider = nullptr;
    AvoidancePriorityRange avoidancePriorityRange;

    Movement_DirectionalNavMesh() : agent_(*this) {}

    platform::NavMeshAgent* Agent() { return agent_.Agent(); }
    ModeEnum Mode() const { return mode_; }
    void SetMode(ModeEnum mode);
    glm::vec3 MovementDirection() const { return movementDirection_; }
    void SetMovementDirection(glm::vec3 direction) { movementDirection_ = direction; }
    characters::DragInput* GetDragInput() { return joystick_.Input(inputProvider); }
    bool InputConnected() const { return joystick_.IsConnected(); }
    // Off: stops listening and stands still. Setting the current value does nothing.
    void SetInputConnected(bool connected);

    void SetLinearSpeed(float speed) override;
    bool IsMoving() override;
    glm::vec3 Direction() override;
    void LookAt(glm::vec3 point) override;
    // Turns by the scaled frame time, with the agent's own turning held off meanwhile.
    void GradualLookAt(glm::vec3 point) override;
    void TeleportToPosition(glm::vec3 point) override;
    // Mode path only; the same rule as Movement_NavMesh.
    void SetDestination(glm::vec3 point) override;
    platform::Component& MovementComponent() override { return *this; }

    void OnFirstActivated() override;
    void Update() override;
    void PhysicsStep() override { StopBody(); }
    void OnDestroyed() override { SetInputConnected(false); }

    template <class B>
    static void Describe(B& b) {
        Movement::Describe(b);
        b.Field("inputProvider", &Movement_DirectionalNavMesh::inputProvider);
        b.Field("avoidancePriorityRange", &Movement_DirectionalNavMesh::avoidancePriorityRange);
        b.Rule("avoidancePriorityRange", "must be min <= max within 0..99",
               [](const Movement_DirectionalNavMesh& m) {
                   return m.avoidancePriorityRange.IsValid();
               });
    }

private:
    ModeEnum mode_ = ModeEnum::directional;
    glm::vec3 movementDirection_{0.0f};
    NavAgentLink agent_;
    JoystickLink joystick_;
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::Movement_DirectionalNavMesh::ModeEnum> {
    static constexpr bool kHasNames = true;
    using E = characters::Movement_DirectionalNavMesh::ModeEnum;
    static std::vector<std::pair<const char*, E>> Values() {
        return {{"directional", E::directional}, {"path", E::path}};
    }
};
}  // namespace bistro::platform
