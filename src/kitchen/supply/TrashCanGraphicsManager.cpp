#include "kitchen/supply/TrashCanGraphicsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/visual/Renderer.h"

namespace bistro::kitchen {

using namespace bistro::platform;

void TrashCanGraphicsManager::OnCreated() {
    MeshRenderer* mesh = sceneObject().GetComponentInParent<MeshRenderer>(true);
    if (!mesh) return;
    SceneObject* holder = graphicsHolder.Get();
    if (!holder) {
        Log::Warning(
            "TrashCanGraphicsManager '{}' has no graphics holder; the mesh stays where it is",
            sceneObject().name());
        return;
    }
    Transform& meshTransform = mesh->transform();
    // Under the mesh itself this object would travel into the holder with it (and the holder,
    // usually below this object, would end up inside its own child): step out first.
    if (transform().parent() == &meshTransform) transform().SetParent(meshTransform.parent(), true);
    if (holder->transform().IsChildOf(meshTransform)) {
        Log::Warning(
            "TrashCanGraphicsManager '{}': the graphics holder lies under the mesh; nothing moved",
            sceneObject().name());
        return;
    }
    meshTransform.SetParent(&holder->transform(), true);
}

}  // namespace bistro::kitchen
