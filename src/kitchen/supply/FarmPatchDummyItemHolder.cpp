/*
 * Answers item counts from the ripeness of the FarmPatch on the same object, which is looked up
 * once on creation and asked afresh at each count.
 */
#include "kitchen/supply/FarmPatchDummyItemHolder.h"

#include "kitchen/supply/FarmPatch.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

int FarmPatchDummyItemHolder::UsableItemCount() const {
    const FarmPatch* patch = patch_.Get();
    // Without a patch the count is 0, so a misplaced holder merely looks empty.
    return patch && patch->IsGrown() ? 1 : 0;
}

int FarmPatchDummyItemHolder::TotalItemCount() const {
    return UsableItemCount();
}

bool FarmPatchDummyItemHolder::CanAddItem(items::IItem* /*item*/) {
    return false;
}

void FarmPatchDummyItemHolder::OnCreated() {
    patch_ = sceneObject().GetComponent<FarmPatch>();
    if (!patch_)
        platform::Log::Warning("FarmPatchDummyItemHolder '{}' has no farm patch beside it",
                               sceneObject().name());
}

}  // namespace bistro::kitchen
