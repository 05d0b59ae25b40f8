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

    // The first active table for that dish, in designer order: a locked (inactive) table is
    // passed over, so a second table for the dish serves while the first is still locked.
    bool TryGetTableForDish(const items::DishInfo* dish, DishTable*& table) const;
    const std::vector<platform::Ref<DishTable>>& Tables() const { return tables; }

    template <class B>
    static void Describe(B& b) {
        b.Field("tables", &DishTableProvider::tables);
    }
};

}  // namespace bistro::customers
