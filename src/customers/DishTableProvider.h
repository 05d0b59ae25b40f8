#pragma once
// Every serving table of the scene, active or not, in the order they were found.
#include <vector>

#include "customers/DishTable.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class DishTableProvider : public platform::Component {
public:
    static constexpr const char* kClassName = "DishTableProvider";

    std::vector<platform::Ref<DishTable>> tables;

    // Collects the scene's tables (inactive ones too) when none were given.
    void OnCreated() override;

    // The first table for that dish; found only when that table is active. A later active
    // table for the same dish is not looked at: tables open in designer order.
    bool TryGetTableForDish(const items::DishInfo* dish, DishTable*& table) const;
    const std::vector<platform::Ref<DishTable>>& Tables() const { return tables; }

    template <class B>
    static void Describe(B& b) {
        b.Field("tables", &DishTableProvider::tables);
    }
};

}  // namespace bistro::customers
