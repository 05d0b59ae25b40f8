#pragma once
// A dining table: its seats, and the handlers that trigger volumes around the table call for
// whoever stands by (they apply to every seat).
#include <vector>

#include "characters/player/PlayerItemHolder.h"
#include "customers/DiningSeat.h"
#include "items/HumanoidItemHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class DiningTable : public platform::Component {
public:
    static constexpr const char* kClassName = "DiningTable";

    std::vector<platform::Ref<DiningSeat>> seats;

    void OffloadDirtyDishesCallback(items::HumanoidItemHolder* holder);
    void TryOffloadResource(characters::PlayerItemHolder* holder);

    template <class B>
    static void Describe(B& b) {
        b.Field("seats", &DiningTable::seats);
        b.Method("OffloadDirtyDishesCallback", &DiningTable::OffloadDirtyDishesCallback);
        b.Method("TryOffloadResource", &DiningTable::TryOffloadResource);
        b.Rule("seats", "every seat must be named", [](const DiningTable& t) {
            for (const auto& s : t.seats) {
                if (!s) return false;
            }
            return true;
        });
    }
};

}  // namespace bistro::customers
