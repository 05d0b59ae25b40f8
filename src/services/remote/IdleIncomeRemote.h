#pragma once
// The idle-income cap of each world.
#include <string>
#include <vector>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct IdleIncome_RemoteData {
    std::vector<int> incomes{};  // coins; entry 0 is world number 1 [Limit: >= 0]

    template <class B>
    static void Describe(B& b) {
        b.Field("incomes", &IdleIncome_RemoteData::incomes);
    }
};

class IdleIncomeRemote final : public RemoteConfigData<IdleIncome_RemoteData> {
public:
    static constexpr const char* kClassName = "IdleIncomeRemote";

    // incomes[worldNumber - 1] for a 1-based world number inside the list, else 0.
    int GetMaxIncomeAmount(int worldNumber) const {
        const auto& incomes = Data().incomes;
        if (worldNumber < 1 || worldNumber > static_cast<int>(incomes.size())) return 0;
        return incomes[static_cast<std::size_t>(worldNumber - 1)];
    }
};

}  // namespace bistro::services
