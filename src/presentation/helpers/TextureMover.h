#pragma once
// Scrolls the main texture of a renderer's shared material (a conveyor belt, flowing water).
// The shared material is moved for every renderer that draws it; when the mover is destroyed
// the material is unloaded, so the scroll does not outlive the scene.
#include <glm/glm.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/visual/Renderer.h"

namespace bistro::presentation {

class TextureMover : public platform::Component {
public:
    static constexpr const char* kClassName = "TextureMover";

    platform::Ref<platform::Renderer> renderer;
    glm::vec2 moveAmount{0.0f};  // texture widths per second of game time [Limit: none]

    void Update() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("renderer", &TextureMover::renderer);
        b.Field("moveAmount", &TextureMover::moveAmount);
    }

private:
    // Kept so that the material is unloaded even when its renderer goes first.
    platform::Ref<platform::MaterialAsset> moved_;
};

}  // namespace bistro::presentation
