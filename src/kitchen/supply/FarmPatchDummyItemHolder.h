#pragma once
// Lets a farm patch pass for a holder of one item while it is ripe, so that whatever looks
// for available items (a porter choosing its sources) sees a grown patch as stocked. It holds
// nothing itself and takes nothing.
#include "items/GenericItemHolder.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class FarmPatch;

class FarmPatchDummyItemHolder : public items::GenericItemHolder {
public:
    static constexpr const char* kClassName = "FarmPatchDummyItemHolder";

    // 1 while the patch on this object is grown, else 0.
    int UsableItemCount() const override;
    int TotalItemCount() const override;
    bool CanAddItem(items::IItem* item) override;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        items::GenericItemHolder::Describe(b);
    }

private:
    platform::Ref<FarmPatch> patch_;
};

}  // namespace bistro::kitchen
