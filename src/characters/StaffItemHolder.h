#pragma once
// The hands of anyone who works in the restaurant: the workers and the cook. Stations that
// serve both (the trash can) recognise them through a StaffItemHolderTrigger, and customers'
// hands are never one.
#include "items/HumanoidItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::characters {

class StaffItemHolder : public items::HumanoidItemHolder {
public:
    static constexpr const char* kClassName = "StaffItemHolder";

    template <class B>
    static void Describe(B& b) {
        items::HumanoidItemHolder::Describe(b);
    }
};

}  // namespace bistro::characters
