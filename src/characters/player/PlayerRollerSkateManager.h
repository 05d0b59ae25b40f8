/*
 * Declares the component that pairs the cook with the graphic info of its skating model, which
 * data supplies through Describe.
 */
#pragma once
// The cook always wears roller skates: when first activated it puts on the skating model.
#include "characters/humanoids/HumanoidGraphicInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::characters {

class Humanoid_Player;

class PlayerRollerSkateManager : public platform::Component {
public:
    static constexpr const char* kClassName = "PlayerRollerSkateManager";

    // Null until data wires it, a state the rule in Describe rejects.
    HumanoidGraphicInfo* rollerSkateGraphicInfo = nullptr;

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("rollerSkateGraphicInfo", &PlayerRollerSkateManager::rollerSkateGraphicInfo);
        b.Rule(
            "rollerSkateGraphicInfo", "must name the skating model",
            [](const PlayerRollerSkateManager& m) { return m.rollerSkateGraphicInfo != nullptr; });
    }

private:
    // Humanoid_Player is only forward-declared here, so code that uses the player through this
    // handle must include its full header.
    platform::Ref<Humanoid_Player> player_;
};

}  // namespace bistro::characters
