#pragma once
// The restaurant's dining tables in designer order: where customers find a free seat and
// cleaners find dirty ones. Inactive (still locked) tables are skipped.
#include <vector>

#include "customers/DiningTable.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class DiningSeatProvider : public platform::Component {
public:
    static constexpr const char* kClassName = "DiningSeatProvider";

    std::vector<platform::Ref<DiningTable>> tables;

    // The first available seat of the active tables.
    bool TryGetEmptySeat(DiningSeat*& seat) const;
    // How many tables are active.
    int GetUnlockedTableCount() const;
    // The first seat left with plates and nobody on it.
    bool TryGetDirtySeat(DiningSeat*& seat) const;
    std::vector<DiningSeat*> GetDirtySeats() const;

    // The same searches over any list of tables (a cleaner's own share of them).
    static bool TryGetEmptySeat(const std::vector<platform::Ref<DiningTable>>& tables,
                                DiningSeat*& seat);
    static bool TryGetDirtySeat(const std::vector<platform::Ref<DiningTable>>& tables,
                                DiningSeat*& seat);
    static std::vector<DiningSeat*> GetDirtySeats(
        const std::vector<platform::Ref<DiningTable>>& tables);

    template <class B>
    static void Describe(B& b) {
        b.Field("tables", &DiningSeatProvider::tables);
        b.Rule("tables", "every table must be named", [](const DiningSeatProvider& p) {
            for (const auto& t : p.tables) {
                if (!t) return false;
            }
            return true;
        });
    }
};

}  // namespace bistro::customers
