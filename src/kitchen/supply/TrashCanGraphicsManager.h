#pragma once
// Hands the trash can's mesh to an animated holder: the can model is authored as a plain
// mesh, and the lid animation moves `graphicsHolder`, so the mesh is re-parented under it
// when the can is created.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class TrashCanGraphicsManager : public platform::Component {
public:
    static constexpr const char* kClassName = "TrashCanGraphicsManager";

    platform::Ref<platform::SceneObject> graphicsHolder;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("graphicsHolder", &TrashCanGraphicsManager::graphicsHolder);
        b.Rule(
            "graphicsHolder", "must name the animated object the mesh goes under",
            [](const TrashCanGraphicsManager& m) { return static_cast<bool>(m.graphicsHolder); });
    }
};

}  // namespace bistro::kitchen
