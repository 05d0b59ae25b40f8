#pragma once
// Every character of a restaurant (the cook, customers, workers, staff chefs): a pooled
// component that finds its movement, its graphic manager (the swappable animated model)
// and its physics body on its own object. Kinds of character derive from it and re-expose
// the movement as their own kind.
#include "frame/scheduling/PooledComponent.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::platform {
class RigidBody;
}  // namespace bistro::platform

namespace bistro::characters {

class HumanoidGraphicManager;
class Movement;

class Humanoid : public frame::PooledComponent {
public:
    static constexpr const char* kClassName = "Humanoid";

    // Looked up when created, and again while missing (a component added later in code).
    HumanoidGraphicManager* GetGraphicManager();
    characters::Movement* GetMovement();
    platform::RigidBody* GetBody();

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        frame::PooledComponent::Describe(b);
    }

private:
    platform::Ref<HumanoidGraphicManager> graphicManager_;
    platform::Ref<characters::Movement> movement_;
    platform::Ref<platform::RigidBody> body_;
};

}  // namespace bistro::characters
