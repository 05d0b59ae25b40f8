#pragma once
// A line of customers in front of a serving table or the register. Slot 0 of the formation
// is the head. Customers join by asking for their position and move up as earlier ones
// leave, because a position is recomputed from the index on every request. The queue uses
// only the customers' transforms, so it takes any component on the customer's object.
#include <glm/glm.hpp>
#include <vector>

#include "items/Formation.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::customers {

class CustomerQueue : public platform::Component {
public:
    static constexpr const char* kClassName = "CustomerQueue";
    static constexpr float kStandingDistance = 0.1f;

    platform::Ref<items::Formation> customerFormation;
    std::vector<platform::Ref<platform::Component>> PendingCustomers;  // in arrival order

    // The world position of the customer's slot; a customer not yet in line joins at the end.
    glm::vec3 GetCustomerPosition(platform::Component* customer);
    int GetCustomerIndex(const platform::Component* customer) const;
    void RemoveCustomer(const platform::Component* customer);
    // In line and within kStandingDistance of its slot.
    bool IsCustomerStandingInQueue(const platform::Component* customer);
    // The way the line faces: slot 0 minus slot 1.
    glm::vec3 GetCustomerForward();

    template <class B>
    static void Describe(B& b) {
        b.Field("customerFormation", &CustomerQueue::customerFormation);
        b.Rule("customerFormation", "must name the line's formation",
               [](const CustomerQueue& q) { return static_cast<bool>(q.customerFormation); });
    }

private:
    void DropDestroyed();
};

}  // namespace bistro::customers
