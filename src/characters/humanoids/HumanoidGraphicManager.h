#pragma once
// Hosts a character's interchangeable model under its holder transform: swapping models
// (Unset with the old one, then Set with the new one, so that listeners can move their
// attachments across) and turning the model's holder at once or gradually.
#include <functional>
#include <glm/glm.hpp>

#include "characters/humanoids/HumanoidComponent.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::platform {
class SceneObject;
class Transform;
}  // namespace bistro::platform

namespace bistro::characters {

class HumanoidGraphic;

class HumanoidGraphicManager : public HumanoidComponent {
public:
    static constexpr const char* kClassName = "HumanoidGraphicManager";
    // Degrees within which the gradual turn snaps to the wanted forward.
    static constexpr float kSnapAngle = 5.0f;
    // The gradual turn's rate, degrees per second of game time.
    static constexpr float kGradualTurnSpeed = 360.0f;

    platform::Event<HumanoidGraphic*> Unset;  // the model going (nullptr when there was none)
    platform::Event<HumanoidGraphic*> Set;    // the model now worn (nullptr for none)

    // The model worn; a designer may point it at the model the prefab already carries.
    platform::Ref<HumanoidGraphic> humanoidGraphic;
    // Where the model is parented and what the forward setters turn; unset, this object.
    platform::Ref<platform::SceneObject> humanoidGraphicHolder;

    HumanoidGraphic* GetHumanoidGraphic() const;
    // Unset(old), old deactivated (back to its pool), new activated and placed at the
    // holder's origin, Set(new). Giving the model already worn changes nothing.
    void SetHumanoidGraphic(HumanoidGraphic* graphic);
    platform::Transform& Holder() const;
    void SetGraphicForward(glm::vec3 forward);
    // Stops any turn in progress and starts one toward wanted(), asked anew every frame,
    // ending exactly on it.
    void GradualSetGraphicForward(std::function<glm::vec3()> wanted);

    template <class B>
    static void Describe(B& b) {
        HumanoidComponent::Describe(b);
        b.Field("humanoidGraphic", &HumanoidGraphicManager::humanoidGraphic);
        b.Field("humanoidGraphicHolder", &HumanoidGraphicManager::humanoidGraphicHolder);
    }

private:
    platform::Sequence TurnHolder(std::function<glm::vec3()> wanted);
};

}  // namespace bistro::characters
