#include "customers/CustomerState_Eat.h"

#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/Humanoid_Customer.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Sequence;

Sequence CustomerState_Eat::EatDishes(platform::Ref<DiningSeatItemHolder> plates) {
    // Dishes still landing on the plate are eaten once they are there.
    auto landed = [plates] { return plates->TotalItemCount() == plates->UsableItemCount(); };
    co_await platform::Until(landed);

    SetAnimatorBool("Eat", true);
    while (plates->HasItemThatIsNot(dirtyDishInfo)) {
        co_await platform::WaitSeconds(kEatDuration);
        if (items::IItem* eaten = plates->TryReleaseItemThatIsNot(dirtyDishInfo))
            eaten->sceneObject().SetActive(false);
        items::IItem* dirtyTemplate = dirtyDishInfo ? dirtyDishInfo->Template() : nullptr;
        if (items::IItem* dirty = dirtyTemplate ? dirtyTemplate->Create() : nullptr) {
            items::ItemHelper::AddItemImmediate(dirty, plates.Get());
        }
    }
}

void CustomerState_Eat::Pay(Humanoid_Customer& customer, DiningSeat& seat, int /*price*/) {
    // A tip, by chance, whatever the meal cost; the price itself is paid at the register.
    if (cash && seat.resourceManager && app().random().NextDouble() < tipProbability) {
        seat.resourceManager->AddResource(cash, tipAmount, customer.transform().position(), false);
    }
}

}  // namespace bistro::customers
