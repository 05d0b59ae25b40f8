/*
 * Collects servings for an all-customer, who takes whatever a table offers instead of a fixed
 * count. At each table Run raises IsAllCustomerPresent, which holds regular customers back, and
 * lets TakeAll empty the table, with one more round if the first was small. table_ remembers the
 * flagged table so that Exit can lower the flag if the state is cut short.
 */
#include "customers/CustomerState_GetDishes_All.h"

#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/DishTableProvider.h"
#include "customers/Humanoid_Customer.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Ref;
using platform::Sequence;

namespace {
const char* const kAllText = "All";

// Gives null once the table or its holder is gone. Callers ask again after a wait rather than keep
// the pointer across it.
items::TypedItemHolder* HolderOf(const Ref<DishTable>& table) {
    DishTable* t = table.Get();
    return t ? t->itemHolder.Get() : nullptr;
}
}  // namespace

void CustomerState_GetDishes_All::Exit() {
    // Left raised, the flag would keep regular customers at this table waiting, since they take
    // nothing while it is set.
    if (DishTable* t = table_.Get()) t->IsAllCustomerPresent = false;
    table_ = Ref<DishTable>();
    CustomerState::Exit();
}

Sequence CustomerState_GetDishes_All::Run() {
    // Reset once per run and not per table, so the first-dish event is raised at most once however
    // many dishes are ordered.
    hasGotFirstDish = false;
    const Ref<Humanoid_Customer> customer(Customer());
    if (!customer) co_return;
    const std::vector<CustomerOrder::OrderItem> order = customer->Order().Items;
    for (const CustomerOrder::OrderItem& item : order) {
        if (CustomerPopup* popup = customer->Popup()) {
            popup->Show(item.Dish ? item.Dish->Icon() : std::string(), kAllText);
        }
        DishTable* found = nullptr;
        do {
            co_await platform::NextFrame();
        } while (!customer->DishTables() ||
                 !customer->DishTables()->TryGetTableForDish(item.Dish, found));
        const Ref<DishTable> table(found);

        co_await WalkToQueue(found->queue);
        if (atDishTableAudio) atDishTableAudio->PlayStatic3D(customer->transform().position());
        if (DishTable* t = table.Get()) t->IsAllCustomerPresent = true;
        // Recorded together with the flag, so that Exit knows which table to release.
        table_ = table;
        platform::SequenceHandle keeping = StartSequence("KeepQueue", KeepQueue(table->queue));

        auto servable = [table] {
            const items::TypedItemHolder* h = HolderOf(table);
            return h && h->HasUsableItem();
        };
        // The first serving is waited for without a limit. TakeAll gives up on an empty table
        // after kEmptyTableWait, so starting it earlier could end with empty hands.
        co_await platform::Until(servable);
        co_await TakeAll(table);

        CustomerItemHolder* hands = customer->ItemHolder();
        // With a minimum of 4 and 2 servings in hand, the customer waits up to patience seconds
        // for another serving and then runs TakeAll once more. There is no third round, even if
        // the total is still below 4. The total covers everything in the hands, including dishes
        // from earlier tables.
        if (!hands || hands->TotalItemCount() < minimumDishCount) {
            // A small first batch: wait a while for the next one, then take all of it.
            float waited = 0.0f;
            while (waited < patience) {
                waited += app().time().deltaTime;
                if (servable()) {
                    co_await TakeAll(table);
                    break;
                }
                co_await platform::NextFrame();
            }
        }

        if (DishTable* t = table.Get()) t->IsAllCustomerPresent = false;
        table_ = Ref<DishTable>();
        // As long as KeepQueue runs it can ask for a slot and rejoin the line, so it stops before
        // the customer leaves.
        StopSequence(keeping);
        LeaveQueue();
    }
    EnterNextState();
}

Sequence CustomerState_GetDishes_All::TakeAll(Ref<DishTable> table) {
    auto servable = [table] {
        const items::TypedItemHolder* h = HolderOf(table);
        return h && h->HasUsableItem();
    };
    for (;;) {
        items::TypedItemHolder* holder = HolderOf(table);
        const Ref<Humanoid_Customer> customer(Customer());
        const Ref<CustomerItemHolder> hands(customer ? customer->ItemHolder() : nullptr);
        // Checked before each serving: full hands end the round even when the table still has
        // dishes.
        if (!holder || !hands || !hands->HasCapacity()) co_return;
        // An empty table gets one short grace period, so a serving that arrives just after the
        // last one was taken still belongs to this round.
        if (!holder->HasItem()) {
            co_await platform::WaitSeconds(kEmptyTableWait);
            holder = HolderOf(table);
            if (!holder || !holder->HasItem()) co_return;
        }
        // Servings still flying onto the table are waited for.
        co_await platform::Until(servable);
        if (!items::ItemHelper::TransferItem(HolderOf(table), hands.Get())) co_return;
        if (!hasGotFirstDish) {
            hasGotFirstDish = true;
            customer->InvokeGotFirstDish();
        }
    }
}

}  // namespace bistro::customers
