#pragma once
// One chair at a dining table: where a customer stands to sit, the plate area, and the cash
// stack tips land in. A seat is reserved from the moment a customer finds it until it
// stands up; after that it stays dirty until its plates are collected.
#include "characters/player/PlayerItemHolder.h"
#include "customers/DiningSeatItemHolder.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceOffloader.h"
#include "items/HumanoidItemHolder.h"
#include "items/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace bistro::customers {

class Humanoid_Customer;

class DiningSeat : public platform::Component {
public:
    static constexpr const char* kClassName = "DiningSeat";

    // Transforms are named by their scene objects.
    platform::Ref<platform::SceneObject> customerPosition;  // where a customer stands and faces
    platform::Ref<DiningSeatItemHolder> itemHolder;
    items::ItemInfo* dirtyDishInfo = nullptr;
    platform::Ref<economy::ResourceManager> resourceManager;       // tips and all-customer payments
    float offloadInterval = 0.1f;                                  // seconds [Limit: >= 0]
    platform::Ref<platform::SceneObject> graphics;                 // the chair model
    platform::Ref<platform::SceneObject> graphicsSittingPosition;  // the chair pulled out
    float moveGraphicsDuration = 0.25f;                            // seconds [Limit: >= 0]
    float lastOffloadTime = -3.4028235e38f;

    void OnCreated() override;

    platform::Transform* CustomerPosition() const;
    DiningSeatItemHolder* ItemHolder() const { return itemHolder.Get(); }
    economy::ResourceOffloader* ResourceOffloader() const { return offloader_.Get(); }

    bool IsOccupied() const;
    Humanoid_Customer* Customer() const;
    // Reserves the seat for `customer`; nullptr frees it.
    void SetCustomer(Humanoid_Customer* customer);
    // Free, its plate area empty, its object active.
    bool IsAvailable() const;
    // Left with plates on it and nobody sitting.
    bool IsDirty() const;

    // Moves the chair out (true) or back (false), stopping a movement under way.
    void SetSitting(bool sitting);

    // One dirty plate to the character standing by, at most one per offloadInterval.
    void OffloadDirtyDishesCallback(items::HumanoidItemHolder* holder);
    // The seat's cash to the player, through the offloader on the cash stack's object.
    void TryOffloadResource(characters::PlayerItemHolder* holder);

    template <class B>
    static void Describe(B& b) {
        b.Field("customerPosition", &DiningSeat::customerPosition);
        b.Field("itemHolder", &DiningSeat::itemHolder);
        b.Field("dirtyDishInfo", &DiningSeat::dirtyDishInfo);
        b.Field("resourceManager", &DiningSeat::resourceManager);
        b.Field("offloadInterval", &DiningSeat::offloadInterval);
        b.Field("graphics", &DiningSeat::graphics);
        b.Field("graphicsSittingPosition", &DiningSeat::graphicsSittingPosition);
        b.Field("moveGraphicsDuration", &DiningSeat::moveGraphicsDuration);
        b.Method("OffloadDirtyDishesCallback", &DiningSeat::OffloadDirtyDishesCallback);
        b.Method("TryOffloadResource", &DiningSeat::TryOffloadResource);
        b.Method("SetSitting", &DiningSeat::SetSitting);
        b.Rule("customerPosition", "must name where the customer sits",
               [](const DiningSeat& s) { return static_cast<bool>(s.customerPosition); });
        b.Rule("itemHolder", "must name the seat's plate holder",
               [](const DiningSeat& s) { return static_cast<bool>(s.itemHolder); });
        b.Rule("dirtyDishInfo", "must name what an eaten dish becomes",
               [](const DiningSeat& s) { return s.dirtyDishInfo != nullptr; });
        b.Rule("offloadInterval", "must not be negative",
               [](const DiningSeat& s) { return s.offloadInterval >= 0.0f; });
        b.Rule("moveGraphicsDuration", "must not be negative",
               [](const DiningSeat& s) { return s.moveGraphicsDuration >= 0.0f; });
    }

private:
    platform::Sequence MoveGraphics(glm::vec3 target, float duration);

    platform::Ref<Humanoid_Customer> customer_;
    platform::Ref<economy::ResourceOffloader> offloader_;
    platform::SequenceHandle chairMove_;
};

}  // namespace bistro::customers
