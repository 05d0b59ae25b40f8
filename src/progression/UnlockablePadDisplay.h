#pragma once
// What a pad shows while it waits to be paid: the remaining price in a world label above it,
// a radial fill of the share already paid, and the pad's ring in one colour while the
// player's purse covers the next payment and another while it does not. Refreshed on every
// payment of the pad and whenever the player's purse changes (or the purse slot is pointed
// at another manager). The label holding the price (`label`, a camera-facing group of
// `labelSize`) is moved down the screen, each frame, out from under the game-play panel's
// counters and from over the cook when the camera would show it there; only in a run that
// draws its frames, since nothing else reads where the label stands.
#include <glm/glm.hpp>
#include <optional>

#include "economy/ResourceManager.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/visual/Renderer.h"
#include "progression/Unlockable.h"

namespace bistro::progression {

class UnlockablePadDisplay : public platform::Component {
public:
    static constexpr const char* kClassName = "UnlockablePadDisplay";
    // After the camera has followed the cook this frame.
    static constexpr int kExecutionOrder = 1000;

    // Empty: the Unlockable on this object or its nearest parent.
    platform::Ref<Unlockable> unlockable;
    platform::Ref<platform::Text> priceText;     // may be empty
    platform::Ref<platform::Image> fill;         // may be empty
    platform::Ref<platform::MeshRenderer> ring;  // may be empty
    platform::Ref<platform::SceneObject> label;  // may be empty
    glm::vec2 labelSize{1.0f, 0.62f};            // metres [Limit: >= 0]
    platform::Color affordableColor{0.36f, 0.77f, 0.42f, 1.0f};
    platform::Color unaffordableColor{0.62f, 0.62f, 0.6f, 1.0f};

    // Whether the player's purse holds at least one payment step (or the smaller remainder).
    bool IsAffordable() const;
    void Refresh();
    // The label's rectangle on the screen (pixels), as the main camera shows it now; none
    // without a label, a camera or when it is behind the camera.
    std::optional<platform::UiRect> LabelRect() const;
    void KeepLabelClear();
    // What the label keeps clear of the cook: a camera-facing box of this size (metres)
    // standing on the cook's feet.
    static constexpr float kCookWidth = 0.7f, kCookHeight = 1.9f;
    std::optional<platform::UiRect> CookRect() const;

    void OnCreated() override;
    void OnDestroyed() override;
    void LateUpdate() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("unlockable", &UnlockablePadDisplay::unlockable);
        b.Field("priceText", &UnlockablePadDisplay::priceText);
        b.Field("fill", &UnlockablePadDisplay::fill);
        b.Field("ring", &UnlockablePadDisplay::ring);
        b.Field("label", &UnlockablePadDisplay::label);
        b.Field("labelSize", &UnlockablePadDisplay::labelSize);
        b.Field("affordableColor", &UnlockablePadDisplay::affordableColor);
        b.Field("unaffordableColor", &UnlockablePadDisplay::unaffordableColor);
        b.Method("Refresh", &UnlockablePadDisplay::Refresh);
        b.Rule("labelSize", "must not be negative", [](const UnlockablePadDisplay& d) {
            return d.labelSize.x >= 0.0f && d.labelSize.y >= 0.0f;
        });
    }

private:
    void WatchPurse();

    platform::EventConnection padConnection_;
    platform::EventConnection slotConnection_;
    platform::EventConnection purseConnection_;
    platform::Ref<economy::ResourceManager> watchedPurse_;
    glm::vec3 labelPosition_{0.0f};  // the label's designed local position
};

}  // namespace bistro::progression
