/*
 * Keeps customers in arrival order and turns an index in that list into a formation slot. Asking
 * for a position is also what joins the line, so callers must use RemoveCustomer to leave it.
 * Nothing is pushed to the customers; they learn of a move by asking again.
 */
#include "customers/CustomerQueue.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Transform.h"

namespace bistro::customers {

// A customer whose object was destroyed without leaving the line would hold a slot forever.
void CustomerQueue::DropDestroyed() {
    // Later customers each move up by the number of entries erased before them.
    std::erase_if(PendingCustomers, [](const platform::Ref<platform::Component>& c) { return !c; });
}

int CustomerQueue::GetCustomerIndex(const platform::Component* customer) const {
    for (std::size_t i = 0; i < PendingCustomers.size(); ++i) {
        if (PendingCustomers[i].Get() == customer) return static_cast<int>(i);
    }
    return -1;
}

glm::vec3 CustomerQueue::GetCustomerPosition(platform::Component* customer) {
    DropDestroyed();
    int index = GetCustomerIndex(customer);
    if (index < 0) {
        PendingCustomers.emplace_back(customer);
        index = static_cast<int>(PendingCustomers.size()) - 1;
    }
    items::Formation* formation = customerFormation.Get();
    // Without a formation everyone is sent to the queue's own position.
    return formation ? formation->GetWorldPosition(index) : transform().position();
}

void CustomerQueue::RemoveCustomer(const platform::Component* customer) {
    const int index = GetCustomerIndex(customer);
    if (index >= 0) PendingCustomers.erase(PendingCustomers.begin() + index);
}

bool CustomerQueue::IsCustomerStandingInQueue(const platform::Component* customer) {
    DropDestroyed();
    const int index = GetCustomerIndex(customer);
    if (index < 0) return false;
    items::Formation* formation = customerFormation.Get();
    if (!formation) return false;
    // The limit itself is excluded: 0.05 from the slot counts as standing, exactly 0.1 does not.
    return glm::distance(customer->transform().position(), formation->GetWorldPosition(index)) <
           kStandingDistance;
}

glm::vec3 CustomerQueue::GetCustomerForward() {
    items::Formation* formation = customerFormation.Get();
    if (!formation) return transform().forward();
    // Not normalised: slots 1.5 apart give a vector of length 1.5.
    return formation->GetWorldPosition(0) - formation->GetWorldPosition(1);
}

}  // namespace bistro::customers
