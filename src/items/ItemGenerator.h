#pragma once
// A timed item source: while its holder has room, one new item of `itemInfo` every
// `spawnInterval` seconds flies into it. Taking an item out restarts the wait, so a shelf the
// player empties refills one item per interval after the last take.
#include "items/IItemGenerator.h"
#include "items/ItemInfoBase.h"
#include "items/TypedItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::items {

class ItemGenerator : public platform::Component, public IItemGenerator {
public:
    static constexpr const char* kClassName = "ItemGenerator";

    platform::Ref<TypedItemHolder> itemHolder;
    ItemInfoBase* itemInfo = nullptr;
    float spawnInterval = 1.0f;  // seconds [Limit: >= 0]
    double lastSpawnTime = 0.0;  // game time of the last generation or release

    IItemInfo* ItemInfo() const override { return itemInfo; }

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("itemHolder", &ItemGenerator::itemHolder);
        b.Field("itemInfo", &ItemGenerator::itemInfo);
        b.Field("spawnInterval", &ItemGenerator::spawnInterval);
        b.Rule("itemHolder", "must name the holder it fills",
               [](const ItemGenerator& g) { return static_cast<bool>(g.itemHolder); });
        b.Rule("itemInfo", "must name the kind it generates",
               [](const ItemGenerator& g) { return g.itemInfo != nullptr; });
    }

private:
    void OnItemReleased();
};

}  // namespace bistro::items
