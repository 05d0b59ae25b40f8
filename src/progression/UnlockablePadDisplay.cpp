/*
 * Keeps a pad's price text, fill and ring colour in step with its payment state, and nudges its
 * world label out from under screen covers. Creation stores the label's rest position, subscribes
 * to the pad and its purse slot, then calls Refresh, which redraws and rechecks which purse is
 * listened to. From then on signals drive Refresh, while LateUpdate drives the label separately:
 * it projects label and cook to screen rectangles, works out a drop in pixels and turns that back
 * into a world offset.
 */
#include "progression/UnlockablePadDisplay.h"

#include <algorithm>
#include <vector>

#include "economy/MathUtil.h"
#include "economy/ScriptableResourceManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/visual/Camera.h"
#include "presentation/GamePlayPanel.h"

namespace bistro::progression {

bool UnlockablePadDisplay::IsAffordable() const {
    const Unlockable* u = unlockable.Get();
    // Ad-only and already unlocked pads take no payment here, so they show the unaffordable colour
    // however full the purse is.
    if (!u || u->isAdOnly || u->IsUnlocked()) return false;
    const int remaining = u->RemainingPrice();
    if (remaining <= 0) return false;
    const economy::ResourceManager* purse = u->PlayerResourceManager();
    if (!purse || !u->requiredResource) return false;
    // The smaller of step and remainder decides: with a step of 50 and 20 left to pay, a purse of
    // 30 is enough.
    return purse->GetResourceCount(u->requiredResource) >= std::min(u->PaymentStep(), remaining);
}

void UnlockablePadDisplay::Refresh() {
    // Runs before the null check so that a pad whose unlockable is gone also drops its purse
    // subscription.
    WatchPurse();
    const Unlockable* u = unlockable.Get();
    if (!u) return;
    const int remaining = std::max(0, u->RemainingPrice());
    if (platform::Text* t = priceText.Get())
        t->SetText(economy::MathUtil::GetAbbreviatedString(remaining));
    if (platform::Image* f = fill.Get()) {
        // Clamping keeps the share within 0 to 1: 50 paid of 200 fills 0.25. A price of zero shows
        // a full ring instead of dividing by zero.
        const float paid = static_cast<float>(std::clamp(u->PaidPrice(), 0, u->price));
        f->SetFillAmount(u->price > 0 ? paid / static_cast<float>(u->price) : 1.0f);
    }
    if (platform::MeshRenderer* r = ring.Get())
        r->material.color = IsAffordable() ? affordableColor : unaffordableColor;
}

void UnlockablePadDisplay::OnCreated() {
    // Must be read before the first KeepLabelClear, which moves the label and starts each pass
    // from this position.
    if (const platform::SceneObject* l = label.Get())
        labelPosition_ = l->transform().localPosition();
    if (!unlockable) unlockable = sceneObject().GetComponentInParent<Unlockable>(true);
    if (Unlockable* u = unlockable.Get()) {
        padConnection_ = u->UpdateUnlockStateInvoked.Connect([this] { Refresh(); });
        if (economy::ScriptableResourceManager* slot = u->playerScriptableResourceManager) {
            slotConnection_ = slot->ValueChanged.Connect(
                [this](platform::Ref<economy::ResourceManager>) { Refresh(); });
        }
    }
    // Draws the starting state without waiting for a signal, and makes the first purse
    // subscription through WatchPurse.
    Refresh();
}

void UnlockablePadDisplay::OnDestroyed() {
    // The connected lambdas hold a raw this, so the connections are cut before the component goes
    // away.
    padConnection_.Reset();
    slotConnection_.Reset();
    purseConnection_.Reset();
    watchedPurse_.Reset();
}

std::optional<platform::UiRect> UnlockablePadDisplay::LabelRect() const {
    const platform::SceneObject* l = label.Get();
    const platform::Camera* camera = platform::Camera::main(app());
    if (!l || !camera) return std::nullopt;
    const glm::vec3 at = l->transform().position();
    const glm::vec3 s = camera->WorldToScreenPoint(at);
    if (s.z <= 0.0f) return std::nullopt;
    // Projecting a second point one unit to the camera's right gives the pixels per unit at the
    // label's depth. At 100 pixels per unit, a label of 1 by 0.62 gets half extents of 50 by 31.
    const glm::vec3 side = camera->WorldToScreenPoint(at + camera->transform().right());
    const float perMetre = glm::length(glm::vec2(side) - glm::vec2(s));
    const glm::vec2 half = labelSize * 0.5f * perMetre;
    return platform::UiRect{glm::vec2(s) - half, glm::vec2(s) + half};
}

std::optional<platform::UiRect> UnlockablePadDisplay::CookRect() const {
    const platform::Camera* camera = platform::Camera::main(app());
    const platform::SceneObject* cook = app().FindWithTag("Player");
    if (!camera || !cook || !cook->activeInHierarchy()) return std::nullopt;
    // The cook's position is at the feet, so the centre lies half the height above it.
    const glm::vec3 centre =
        cook->transform().position() + glm::vec3(0.0f, 0.5f * kCookHeight, 0.0f);
    const glm::vec3 right = camera->transform().right() * (0.5f * kCookWidth);
    const glm::vec3 up = camera->transform().up() * (0.5f * kCookHeight);
    // Starts inverted so that the first corner replaces both bounds.
    platform::UiRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // Two opposite corners are enough because the box is built from the camera's own right and up
    // axes.
    for (const glm::vec3 corner : {centre - right - up, centre + right + up}) {
        const glm::vec3 s = camera->WorldToScreenPoint(corner);
        if (s.z <= 0.0f) return std::nullopt;
        r.min = glm::min(r.min, glm::vec2(s));
        r.max = glm::max(r.max, glm::vec2(s));
    }
    return r;
}

void UnlockablePadDisplay::KeepLabelClear() {
    platform::SceneObject* l = label.Get();
    const platform::Camera* camera = platform::Camera::main(app());
    if (!l || !l->activeInHierarchy() || !camera) return;
    // Undo last frame's shift before measuring; otherwise the drops would add up from frame to
    // frame, and the label would not return once the cover is gone.
    l->transform().SetLocalPosition(labelPosition_);
    std::optional<platform::UiRect> rect = LabelRect();
    if (!rect) return;
    std::vector<platform::UiRect> covers;
    if (const auto* panel = presentation::GamePlayPanel::Instance()) covers = panel->DrawnRects();
    if (std::optional<platform::UiRect> cook = CookRect()) covers.push_back(*cook);
    const auto overlaps = [](const platform::UiRect& a, const platform::UiRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // Down the screen, below each cover it is under in turn (the counters, then the cook
    // standing on the pad): each drop clears one cover for good.
    float drop = 0.0f;
    // Drops only go downwards, so a cleared cover cannot be hit again. That makes one drop per
    // cover the most needed, plus a last pass that finds nothing.
    for (std::size_t tries = 0; tries <= covers.size(); ++tries) {
        platform::UiRect moved = *rect;
        moved.min.y -= drop;
        moved.max.y -= drop;
        const auto hit = std::find_if(covers.begin(), covers.end(), [&](const platform::UiRect& c) {
            return overlaps(moved, c);
        });
        if (hit == covers.end()) break;
        // Puts the label's top one pixel below the cover's bottom. A label spanning 100 to 140
        // under a cover starting at 120 drops 140 - 120 + 1 = 21, to 79 to 119.
        drop += moved.max.y - hit->min.y + 1.0f;
    }
    if (drop <= 0.0f) return;
    // Recovers pixels per metre from the measured width, with the divisor kept above zero for a
    // label of no width. At 80 pixels per metre, a drop of 40 moves the label 0.5 metres.
    const float perMetre = rect->size().x / std::max(labelSize.x, 1e-3f);
    if (perMetre <= 0.0f) return;
    l->transform().SetPosition(l->transform().position() -
                               camera->transform().up() * (drop / perMetre));
}

void UnlockablePadDisplay::LateUpdate() {
    // Only the drawing reads where the label stands.
    if (app().drawsFrames()) KeepLabelClear();
}

// The slot may be pointed at a purse after the pad started (the world's purse is set at run
// time), so the purse listened to is checked on every refresh.
void UnlockablePadDisplay::WatchPurse() {
    const Unlockable* u = unlockable.Get();
    economy::ResourceManager* purse = u ? u->PlayerResourceManager() : nullptr;
    const bool listening = purseConnection_.connected();
    // Nothing to do when the purse is the same and the connection matches its presence. Comparing
    // the connection too catches one that has ended while the purse stayed, or outlived its purse.
    if (purse == watchedPurse_.Get() && listening == (purse != nullptr)) return;
    purseConnection_.Reset();
    watchedPurse_.Reset();
    if (!purse) return;
    watchedPurse_ = purse;
    purseConnection_ = purse->ResourcesUpdated().Connect([this] { Refresh(); });
}

}  // namespace bistro::progression
