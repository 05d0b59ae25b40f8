#pragma once
// The checkout: while the player or a cashier stands there it takes one customer per
// processInterval from the head of its line and has it pay into the register's cash stack.
#include "characters/player/Humanoid_Player.h"
#include "customers/CustomerQueue.h"
#include "economy/ResourceManager.h"
#include "frame/events/GameEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace bistro::customers {

class Register : public platform::Component {
public:
    static constexpr const char* kClassName = "Register";

    platform::Ref<CustomerQueue> queue;
    platform::Ref<economy::ResourceManager> resourceManager;
    float processInterval = 1.0f;                          // seconds [Limit: > 0]
    platform::Ref<platform::SceneObject> cashierPosition;  // where a cashier stands
    frame::GameEvent* onCheckedOutWithPlayer = nullptr;    // may be null
    float processTimer = 0.0f;

    platform::Event<> CustomerCheckedOut;  // after every checkout

    platform::Transform* CashierPosition() const;

    bool IsCashierPresent() const { return cashierPresent_; }
    void SetIsCashierPresent(bool present) { cashierPresent_ = present; }
    bool IsPlayerPresent() const { return playerPresent_; }
    void SetIsPlayerPresent(bool present) { playerPresent_ = present; }
    bool IsRunning() const { return cashierPresent_ || playerPresent_; }
    // For a PlayerTrigger's enter and exit lists.
    void PlayerEntered(characters::Humanoid_Player* player);
    void PlayerLeft(characters::Humanoid_Player* player);

    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("queue", &Register::queue);
        b.Field("resourceManager", &Register::resourceManager);
        b.Field("processInterval", &Register::processInterval);
        b.Field("cashierPosition", &Register::cashierPosition);
        b.Field("onCheckedOutWithPlayer", &Register::onCheckedOutWithPlayer);
        b.Method("PlayerEntered", &Register::PlayerEntered);
        b.Method("PlayerLeft", &Register::PlayerLeft);
        b.Method("SetIsPlayerPresent", &Register::SetIsPlayerPresent);
        b.Method("SetIsCashierPresent", &Register::SetIsCashierPresent);
        b.Rule("queue", "must name the checkout line",
               [](const Register& r) { return static_cast<bool>(r.queue); });
        b.Rule("resourceManager", "must name the register's cash",
               [](const Register& r) { return static_cast<bool>(r.resourceManager); });
        b.Rule("processInterval", "must be above 0",
               [](const Register& r) { return r.processInterval > 0.0f; });
    }

private:
    bool cashierPresent_ = false;
    bool playerPresent_ = false;
};

}  // namespace bistro::customers
