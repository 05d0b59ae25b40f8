/*
 * Empties the plate one dish at a time, leaving no dirty dishes behind, and charges the meal at
 * the seat from the price that the base state added up.
 */
#include "customers/CustomerState_Eat_All.h"

#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/Humanoid_Customer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Sequence;

Sequence CustomerState_Eat_All::EatDishes(platform::Ref<DiningSeatItemHolder> plates) {
    SetAnimatorBool("Eat", true);
    auto usableOnPlate = [plates] { return plates->HasUsableItem(); };
    while (plates->HasItem()) {
        co_await platform::WaitSeconds(kEatDuration);
        // A dish still landing keeps HasItem true but cannot be released yet, so it is waited for.
        co_await platform::Until(usableOnPlate);
        if (items::IItem* eaten = plates->ReleaseUsableItem())
            eaten->sceneObject().SetActive(false);
    }
}

void CustomerState_Eat_All::Pay(Humanoid_Customer& customer, DiningSeat& seat, int price) {
    if (cash && seat.resourceManager) {
        // Dishes worth 12 in total bring in 2 * 12 = 24.
        seat.resourceManager->AddResource(cash, kPriceFactor * price,
                                          customer.transform().position(), false);
    }
}

}  // namespace bistro::customers
