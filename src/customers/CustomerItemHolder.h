#pragma once
// A customer's hands. Unlike other holders it hands out its oldest dish first, so dishes
// reach the plate in the order they were served.
#include "items/HumanoidItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::customers {

class CustomerItemHolder : public items::HumanoidItemHolder {
public:
    static constexpr const char* kClassName = "CustomerItemHolder";

    // The usable item at slot 0, or nullptr; the rest move up a slot.
    items::IItem* ReleaseUsableItem() override;
    // The first usable item of exactly that kind asset; the rest move up a slot.
    items::IItem* TryReleaseUsableItem(const items::IItemInfo* kind) override;

    template <class B>
    static void Describe(B& b) {
        items::HumanoidItemHolder::Describe(b);
    }
};

}  // namespace bistro::customers
