#pragma once
// The hands of anyone who works in the restaurant: the workers and the cook. Stations that
// serve both (the trash can) recognise them through a StaffItemHolderTrigger, and customers'
// hands are never one.
#include "characters/HumanoidItemHolder.h"
#include "platform/core/Describe.h"

namespace bistro::staff {

class StaffItemHolder : public characters::HumanoidItemHolder {
public:
    static constexpr const char* kClassName = "StaffItemHolder";

    template <class B>
    static void Describe(B& b) {
        characters::HumanoidItemHolder::Describe(b);
    }
};

}  // namespace bistro::staff
