#pragma once
// A regular customer collects its order: at each dish's serving table it lines up and takes
// the servings one by one as they appear.
#include "customers/CustomerState.h"
#include "presentation/ScriptableAudio.h"

namespace bistro::customers {

class DishTable;

class CustomerState_GetDishes : public CustomerState {
public:
    static constexpr const char* kClassName = "CustomerState_GetDishes";
    // Seconds between two servings taken at one table.
    static constexpr float kTakeInterval = 0.1f;

    VelmoAssets::Audio::ScriptableAudio* atDishTableAudio = nullptr;  // may be null

    template <class B>
    static void Describe(B& b) {
        CustomerState::Describe(b);
        b.Field("atDishTableAudio", &CustomerState_GetDishes::atDishTableAudio);
    }

protected:
    platform::Sequence Run() override;
};

}  // namespace bistro::customers
