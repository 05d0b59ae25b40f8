/*
 * Adds the component classes of the customer area to the process-wide class registry: the customer
 * with its states, the lines, the serving and dining tables, and the checkout.
 */
#include "customers/CustomersClasses.h"

#include "customers/CustomerBubbleLayout.h"
#include "customers/CustomerItemHolder.h"
#include "customers/CustomerPopup.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Checkout.h"
#include "customers/CustomerState_Checkout_All.h"
#include "customers/CustomerState_Eat.h"
#include "customers/CustomerState_Eat_All.h"
#include "customers/CustomerState_GetDishes.h"
#include "customers/CustomerState_GetDishes_All.h"
#include "customers/DiningSeat.h"
#include "customers/DiningSeatItemHolder.h"
#include "customers/DiningSeatProvider.h"
#include "customers/DiningTable.h"
#include "customers/DishTable.h"
#include "customers/DishTableProvider.h"
#include "customers/DishTableRefiller.h"
#include "customers/Humanoid_Customer.h"
#include "customers/Register.h"
#include "platform/core/Reflection.h"

namespace bistro::customers {

// Nothing here runs by itself: the classes are added when this function is called, so call it
// before anything looks them up in the global registry. A new component class needs both its
// header included above and its own line below.
void RegisterCustomersClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<CustomerQueue>();
    r.AddComponent<Humanoid_Customer>();
    r.AddComponent<CustomerStateMachine>();
    // Collecting, eating and checking out each come as a plain and an _All class. The two are
    // separate types, so registering one does not cover the other.
    r.AddComponent<CustomerState_GetDishes>();
    r.AddComponent<CustomerState_GetDishes_All>();
    r.AddComponent<CustomerState_Eat>();
    r.AddComponent<CustomerState_Eat_All>();
    r.AddComponent<CustomerState_Checkout>();
    r.AddComponent<CustomerState_Checkout_All>();
    r.AddComponent<CustomerItemHolder>();
    r.AddComponent<CustomerPopup>();
    r.AddComponent<CustomerBubbleLayout>();
    r.AddComponent<DishTable>();
    r.AddComponent<DishTableProvider>();
    r.AddComponent<DishTableRefiller>();
    r.AddComponent<DiningTable>();
    r.AddComponent<DiningSeat>();
    r.AddComponent<DiningSeatItemHolder>();
    r.AddComponent<DiningSeatProvider>();
    r.AddComponent<Register>();
}

}  // namespace bistro::customers
