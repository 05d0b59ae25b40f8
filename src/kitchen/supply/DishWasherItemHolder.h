#pragma once
// The dish washer's rack. Which kinds it takes (dirty plates) and how many are designer
// values; the washer does the rest.
#include "items/TypedItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::kitchen {

class DishWasherItemHolder : public items::TypedItemHolder {
public:
    static constexpr const char* kClassName = "DishWasherItemHolder";

    template <class B>
    static void Describe(B& b) {
        items::TypedItemHolder::Describe(b);
    }
};

}  // namespace bistro::kitchen
