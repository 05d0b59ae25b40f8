#pragma once
// What a pad shows while it waits to be paid: the remaining price in a world label above it,
// a radial fill of the share already paid, and the pad's ring in one colour while the
// player's purse covers the next payment and another while it does not. Refreshed on every
// payment of the pad and whenever the player's purse changes (or the purse slot is pointed
// at another manager).
#include "economy/ResourceManager.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/visual/Renderer.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockablePadDisplay : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockablePadDisplay";

    // Empty: the Unlockable on this object or its nearest parent.
    platform::Ref<Unlockable> unlockable;
    platform::Ref<platform::Text> priceText;     // may be empty
    platform::Ref<platform::Image> fill;         // may be empty
    platform::Ref<platform::MeshRenderer> ring;  // may be empty
    platform::Color affordableColor{0.36f, 0.77f, 0.42f, 1.0f};
    platform::Color unaffordableColor{0.62f, 0.62f, 0.6f, 1.0f};

    // Whether the player's purse holds at least one payment step (or the smaller remainder).
    bool IsAffordable() const;
    void Refresh();

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockablePadDisplay::unlockable);
        b.Field("priceText", &UnlockablePadDisplay::priceText);
        b.Field("fill", &UnlockablePadDisplay::fill);
        b.Field("ring", &UnlockablePadDisplay::ring);
        b.Field("affordableColor", &UnlockablePadDisplay::affordableColor);
        b.Field("unaffordableColor", &UnlockablePadDisplay::unaffordableColor);
        b.Method("Refresh", &UnlockablePadDisplay::Refresh);
    }

private:
    void WatchPurse();

    platform::EventConnection padConnection_;
    platform::EventConnection slotConnection_;
    platform::EventConnection purseConnection_;
    platform::Ref<economy::ResourceManager> watchedPurse_;
};

}  // namespace bistro::progression
