#pragma once
// The plate area of a dining seat: dishes being eaten and the dirty plates they leave.
#include "items/GenericItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::customers {

class DiningSeatItemHolder : public items::GenericItemHolder {
public:
    static constexpr const char* kClassName = "DiningSeatItemHolder";

    // Whether a usable item of another kind asset than `kind` is here.
    bool HasItemThatIsNot(const items::IItemInfo* kind) const;
    // The last usable item that is not of `kind`, or nullptr; the rest are re-placed.
    items::IItem* TryReleaseItemThatIsNot(const items::IItemInfo* kind);

    template <class B>
    static void Describe(B& b) {
        items::GenericItemHolder::Describe(b);
    }
};

}  // namespace bistro::customers
