#pragma once
// Draws a sprite (a picture by name, see ui/SpriteShapes.h) as a flat quad in the world, in
// its object's x-y plane, centred on the object. Only the state lives here.
#include <glm/glm.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/Color.h"
#include "platform/visual/Bounds.h"
#include "platform/visual/Renderer.h"

namespace bistro::platform {

class SpriteRenderer : public Renderer {
public:
    static constexpr const char* kClassName = "SpriteRenderer";

    std::string sprite;
    Color color;                 // tint
    glm::vec2 size{1.0f, 1.0f};  // of the sprite in world units (m) at scale 1 [Limit: >= 0]

    // The world-space box around the quad as the object's transform places it; empty (size
    // 0) without a sprite.
    Bounds bounds() const;

    template <class B>
    static void Describe(B& b) {
        Renderer::Describe(b);
        b.Field("sprite", &SpriteRenderer::sprite);
        b.Field("color", &SpriteRenderer::color);
        b.Field("size", &SpriteRenderer::size);
    }
};

}  // namespace bistro::platform
