#pragma once
// Which moments may trigger the rate-us prompt: first world after the cashier is unlocked,
// after the second served dish, after dining table 5 and after cooking table 4; second world
// after the first and the second cooked dish.
#include <string>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct RateUs_RemoteData {
    bool w1_afterCashier{};
    bool w1_afterServingDish2{};
    bool w1_afterDiningTable5{};
    bool w1_afterCookingTable4{};
    bool w2_afterCookingDish1{};
    bool w2_afterCookingDish2{};

    template <class B>
    static void Describe(B& b) {
        b.Field("w1_afterCashier", &RateUs_RemoteData::w1_afterCashier);
        b.Field("w1_afterServingDish2", &RateUs_RemoteData::w1_afterServingDish2);
        b.Field("w1_afterDiningTable5", &RateUs_RemoteData::w1_afterDiningTable5);
        b.Field("w1_afterCookingTable4", &RateUs_RemoteData::w1_afterCookingTable4);
        b.Field("w2_afterCookingDish1", &RateUs_RemoteData::w2_afterCookingDish1);
        b.Field("w2_afterCookingDish2", &RateUs_RemoteData::w2_afterCookingDish2);
    }
};

class RateUsRemote final : public RemoteConfigData<RateUs_RemoteData> {
public:
    static constexpr const char* kClassName = "RateUsRemote";

    bool W1_afterCashier() const { return Data().w1_afterCashier; }
    bool W1_afterServingDish2() const { return Data().w1_afterServingDish2; }
    bool W1_afterDiningTable5() const { return Data().w1_afterDiningTable5; }
    bool W1_afterCookingTable4() const { return Data().w1_afterCookingTable4; }
    bool W2_afterCookingDish1() const { return Data().w2_afterCookingDish1; }
    bool W2_afterCookingDish2() const { return Data().w2_afterCookingDish2; }
};

}  // namespace bistro::services
