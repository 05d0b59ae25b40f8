#pragma once
// Slots placed by hand: slot i sits where positions[i mod count] sits (its local position),
// so a designer lays out a few marker children and the slots cycle through them.
#include <vector>

#include "items/Formation.h"
#include "platform/core/Describe.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

class Formation_Transform : public Formation {
public:
    static constexpr const char* kClassName = "Formation_Transform";

    std::vector<platform::Ref<platform::SceneObject>> positions;  // markers, usually children
    bool usePositionsAsRotations = false;                         // slots face their marker's way

    glm::vec3 GetLocalPosition(int index) override;
    glm::quat GetWorldRotation(int index) override;

    template <class B>
    static void Describe(B& b) {
        Formation::Describe(b);
        b.Field("positions", &Formation_Transform::positions);
        b.Field("usePositionsAsRotations", &Formation_Transform::usePositionsAsRotations);
        b.Rule("positions", "must hold at least one position",
               [](const Formation_Transform& f) { return !f.positions.empty(); });
        b.Rule("positions", "must name an object in every entry", [](const Formation_Transform& f) {
            for (const auto& p : f.positions) {
                if (!p) return false;
            }
            return true;
        });
    }

private:
    platform::SceneObject* Marker(int index) const;
};

}  // namespace bistro::items
