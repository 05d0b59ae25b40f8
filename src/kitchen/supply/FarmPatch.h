#pragma once
// A crop bed: it starts ripe, holding one crop in `itemHolder`; a character walking into it
// takes the crop, and the plant drops back and regrows over `growthDuration` seconds before
// the next crop appears.
//
// Wired by the designer: a HumanoidItemHolderTrigger's onEnter -> EnterCallback.
#include "items/HumanoidItemHolder.h"
#include "items/IItemGenerator.h"
#include "items/ItemInfoBase.h"
#include "items/TypedItemHolder.h"
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

class FarmPatch : public platform::Component, public items::IItemGenerator {
public:
    static constexpr const char* kClassName = "FarmPatch";

    items::ItemInfoBase* itemInfo = nullptr;           // the crop
    platform::Ref<items::TypedItemHolder> itemHolder;  // holds the ripe crop
    platform::Ref<platform::SceneObject> plant;        // the visible plant; may be empty
    platform::Ref<platform::SceneObject> plantFrom;    // where the plant sits at growth 0
    platform::Ref<platform::SceneObject> plantTo;      // and at growth 1
    float growthDuration = 10.0f;  // seconds from 0 to fully grown [Limit: >= 0]
    platform::CallList<> onGrown;

    items::IItemInfo* ItemInfo() const override { return itemInfo; }
    // 0 (just harvested) to 1 (ripe).
    float Growth() const { return growth_; }
    // Moves the plant; reaching 1 from below puts a new crop in the holder and raises onGrown.
    void SetGrowth(float growth);
    bool IsGrown() const { return growth_ >= 1.0f; }

    void EnterCallback(items::HumanoidItemHolder* holder);

    void OnCreated() override;
    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemInfo", &FarmPatch::itemInfo);
        b.Field("itemHolder", &FarmPatch::itemHolder);
        b.Field("plant", &FarmPatch::plant);
        b.Field("plantFrom", &FarmPatch::plantFrom);
        b.Field("plantTo", &FarmPatch::plantTo);
        b.Field("growthDuration", &FarmPatch::growthDuration);
        b.Field("onGrown", &FarmPatch::onGrown);
        b.Method("EnterCallback", &FarmPatch::EnterCallback);
        b.Method("SetGrowth", &FarmPatch::SetGrowth);
        b.Rule("itemInfo", "must name the crop",
               [](const FarmPatch& p) { return p.itemInfo != nullptr; });
        b.Rule("itemHolder", "must name the holder of the ripe crop",
               [](const FarmPatch& p) { return static_cast<bool>(p.itemHolder); });
        b.Rule("growthDuration", "must not be negative",
               [](const FarmPatch& p) { return p.growthDuration >= 0.0f; });
    }

private:
    void GrowCrop();

    float growth_ = 0.0f;
};

}  // namespace bistro::kitchen
