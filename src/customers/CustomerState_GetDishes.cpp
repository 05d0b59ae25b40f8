/*
 * Fills the customer's hands with its order, one order item after another. For each item Run waits
 * for a table that serves the dish, lines up there and takes the servings singly, while a
 * KeepQueue sequence running beside it holds the customer on its slot. After the last item it
 * enters the next state.
 */
#include "customers/CustomerState_GetDishes.h"

#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "items/ItemHelper.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Ref;
using platform::Sequence;

Sequence CustomerState_GetDishes::Run() {
    const Ref<Humanoid_Customer> customer(Customer());
    if (!customer) co_return;
    // A copy, so that a loop lasting many frames does not depend on the customer's own list
    // staying unchanged.
    const std::vector<CustomerOrder::OrderItem> order = customer->Order().Items;
    for (const CustomerOrder::OrderItem& item : order) {
        CustomerPopup* popup = customer->Popup();
        if (popup)
            popup->Show(item.Dish ? item.Dish->Icon() : std::string(), CountText(0, item.Count));

        // The dish's table may still be locked: ask again every frame until it opens.
        DishTable* found = nullptr;
        do {
            co_await platform::NextFrame();
        } while (!customer->DishTables() ||
                 !customer->DishTables()->TryGetTableForDish(item.Dish, found));
        const Ref<DishTable> table(found);

        co_await WalkToQueue(found->queue);
        if (atDishTableAudio) atDishTableAudio->PlayStatic3D(customer->transform().position());
        // WalkToQueue has ended on arrival, so following the line as it moves up needs a sequence
        // of its own while this one takes servings.
        platform::SequenceHandle keeping = StartSequence("KeepQueue", KeepQueue(table->queue));

        // For a count of 3 the popup goes 0/3, 1/3, 2/3, 3/3, with two pauses of 0.1 s.
        for (int j = 0; j < item.Count; ++j) {
            if (j > 0) co_await platform::WaitSeconds(kTakeInterval);
            // Nothing is taken while an all-customer stands at the table.
            auto servable = [table] {
                const DishTable* t = table.Get();
                const items::TypedItemHolder* h = t ? t->itemHolder.Get() : nullptr;
                return h && !t->IsAllCustomerPresent && h->HasUsableItem();
            };
            co_await platform::Until(servable);
            while (
                !items::ItemHelper::TransferItem(table->itemHolder.Get(), customer->ItemHolder())) {
                // The hands are full (a designer's capacity too small for the order).
                co_await platform::NextFrame();
                // Tested again because, during that frame, an all-customer may have arrived or the
                // serving may have gone.
                co_await platform::Until(servable);
            }
            popup = customer->Popup();
            if (popup) popup->SetText(CountText(j + 1, item.Count));
        }

        // KeepQueue must stop before the customer leaves, or its next refresh would ask for a slot
        // and put the customer back in line.
        StopSequence(keeping);
        LeaveQueue();
    }
    EnterNextState();
}

}  // namespace bistro::customers
