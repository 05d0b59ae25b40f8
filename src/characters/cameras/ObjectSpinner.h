#pragma once
// Turns its object at a constant rate every frame (coins, fans, signs).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class ObjectSpinner : public platform::Component {
public:
    static constexpr const char* kClassName = "ObjectSpinner";

    enum class SpaceEnum { World = 0, Self = 1 };

    glm::vec3 Rotation{0.0f};  // degrees per second about each axis [Limit: none]
    bool UseUnscaledTime = false;
    SpaceEnum Space = SpaceEnum::Self;  // the object's own axes, or the world's

    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("Rotation", &ObjectSpinner::Rotation);
        b.Field("UseUnscaledTime", &ObjectSpinner::UseUnscaledTime);
        b.Field("Space", &ObjectSpinner::Space);
    }
};

}  // namespace bistro::characters

namespace bistro::platform {
template <>
struct EnumNames<characters::ObjectSpinner::SpaceEnum> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, characters::ObjectSpinner::SpaceEnum>> Values() {
        using S = characters::ObjectSpinner::SpaceEnum;
        return {{"World", S::World}, {"Self", S::Self}};
    }
};
}  // namespace bistro::platform
