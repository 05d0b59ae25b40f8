#pragma once
// The all-customer at its serving table: it takes every serving it can get, keeping regular
// customers from taking any while it stands there, and waits a while for more when the
// first batch was small.
#include "customers/CustomerState.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::customers {

class DishTable;

class CustomerState_GetDishes_All : public CustomerState {
public:
    static constexpr const char* kClassName = "CustomerState_GetDishes_All";
    static constexpr float kEmptyTableWait = 0.1f;

    float patience = 5.0f;      // seconds it waits for a second batch [Limit: >= 0]
    int minimumDishCount = 10;  // dishes; with this many it leaves at once [Limit: >= 0]
    VelmoAssets::Audio::ScriptableAudio* atDishTableAudio = nullptr;
    bool hasGotFirstDish = false;

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
        b.Field("patience", &CustomerState_GetDishes_All::patience);
        b.Field("minimumDishCount", &CustomerState_GetDishes_All::minimumDishCount,
                platform::FieldRange{0, 1000});
        b.Field("atDishTableAudio", &CustomerState_GetDishes_All::atDishTableAudio);
        b.Rule("patience", "must not be negative",
               [](const CustomerState_GetDishes_All& s) { return s.patience >= 0.0f; });
    }

protected:
    platform::Sequence Run() override;
    void Exit() override;

private:
    // Takes servings until the table stays empty for kEmptyTableWait.
    platform::Sequence TakeAll(platform::Ref<DishTable> table);

    platform::Ref<DishTable> table_;  // where it stands, to clear the flag if cut short
};

}  // namespace bistro::customers
