/*
 * Turns the pointer's state into events for handler objects. OnInput feeds each finger or the
 * mouse into Down, Move and Up, which find a target by Raycast followed by HandlerObject and
 * compare it with the PointerState kept per pointer id. Hover changes are reported before the
 * press or drag events of the same step. Drag and release events go to the object that was
 * pressed, even when the pointer has left it.
 */
#include "platform/ui/UiEventSystem.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Pointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerOverInterface.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace bistro::platform {

namespace {

// Holds a plain reference, so the event system must outlive this adapter.
class UiPointerOverInterface final : public PointerOverInterface {
public:
    explicit UiPointerOverInterface(UiEventSystem& system) : system_(system) {}
    bool IsOverInterface(glm::vec2 p) override { return system_.IsOverInterface(p); }

private:
    UiEventSystem& system_;
};

// One active component with raycastTarget on is enough, whichever of the three kinds it is.
bool IsRaycastTarget(const SceneObject& o) {
    const Image* image = o.GetComponent<Image>();
    if (image && image->isActiveAndEnabled() && image->raycastTarget) return true;
    const RawImage* raw = o.GetComponent<RawImage>();
    if (raw && raw->isActiveAndEnabled() && raw->raycastTarget) return true;
    const Text* text = o.GetComponent<Text>();
    return text && text->isActiveAndEnabled() && text->raycastTarget;
}

// A single active filter that refuses the point rules the object out; with no filters the point is
// accepted.
bool FiltersAllow(const SceneObject& o, glm::vec2 p) {
    for (const auto& c : o.components()) {
        const auto* f = ComponentCast<const RaycastFilter>(c.get());
        if (f && c->isActiveAndEnabled() && !f->IsRaycastLocationValid(p)) return false;
    }
    return true;
}

template <class F>
void ForEachHandler(SceneObject* o, F call) {
    if (!o) return;
    std::vector<Component*> live;
    for (const auto& c : o->components()) {
        if (c->isActiveAndEnabled() && ComponentCast<PointerHandler>(c.get()))
            live.push_back(c.get());
    }
    // The list is taken first: a handler may add or remove components.
    for (Component* c : live) call(*ComponentCast<PointerHandler>(c));
}

}  // namespace

UiEventSystem& UiEventSystem::Of(Application& app) {
    if (auto* existing = app.GetSystem<UiEventSystem>()) return *existing;
    Pointer::Of(app);  // its queue is applied before this system reads it
    UiEventSystem& system = app.AddSystem(std::make_unique<UiEventSystem>(app));
    // Replaces the answer only while it is still the PointerOverNothing kind, so one set earlier
    // by someone else stays in place.
    if (dynamic_cast<PointerOverNothing*>(&PointerOverInterface::Of(app)))
        PointerOverInterface::Set(app, std::make_unique<UiPointerOverInterface>(system));
    return system;
}

// The walk runs to its end without stopping at the first hit: each later hit overwrites `top`,
// which leaves the element drawn last.
SceneObject* UiEventSystem::Raycast(glm::vec2 p) const {
    SceneObject* top = nullptr;
    WalkInterface(app_, [&](const UiElement& e) {
        if (!e.group.blocksRaycasts || !e.placed.rect.Contains(p)) return;
        if (IsRaycastTarget(*e.object) && FiltersAllow(*e.object, p)) top = e.object;
    });
    return top;
}

// Starts at the hit object itself and climbs through its parents. A label inside a button thus
// leads to the button, unless the label has an active handler of its own.
SceneObject* UiEventSystem::HandlerObject(SceneObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->sceneObject().components()) {
            if (c->isActiveAndEnabled() && ComponentCast<PointerHandler>(c.get()))
                return &t->sceneObject();
        }
    }
    return nullptr;
}

// The old object gets its exit before the new one gets its enter, and `hovered` is updated between
// the two. Passing null for `now` just ends the hover.
void UiEventSystem::Hover(PointerState& s, PointerEventData& e, SceneObject* now) {
    SceneObject* before = s.hovered.Get();
    if (before == now) return;
    ForEachHandler(before, [&](PointerHandler& h) { h.OnPointerExit(e); });
    s.hovered = Ref<SceneObject>(now);
    ForEachHandler(now, [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

// A covered point has no target, so the press reaches no handler and any hover ends. The event is
// built before lastPosition is overwritten, because its delta needs the old value.
void UiEventSystem::Down(int id, glm::vec2 p) {
    PointerState& s = pointers_[id];
    PointerEventData e{id, p, p, p - s.lastPosition};
    SceneObject* target = ScreenCovers::Covered(app_, p) ? nullptr : HandlerObject(Raycast(p));
    Hover(s, e, target);
    s.held = true;
    s.dragging = false;
    s.pressPosition = p;
    s.lastPosition = p;
    s.pressed = Ref<SceneObject>(target);
    ForEachHandler(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void UiEventSystem::Move(int id, glm::vec2 p) {
    PointerState& s = pointers_[id];
    PointerEventData e{id, p, s.pressPosition, p - s.lastPosition};
    Hover(s, e, HandlerObject(Raycast(p)));
    if (s.held && p != s.lastPosition) {
        SceneObject* pressed = s.pressed.Get();
        // A press at (100, 100) moved to (106, 108) has gone exactly 10 pixels, which meets the
        // default threshold: OnBeginDrag and the first OnDrag come in the same step. Once started,
        // the drag lasts until Up, even if the pointer returns to where it was pressed.
        if (!s.dragging && glm::distance(p, s.pressPosition) >= dragThreshold) {
            s.dragging = true;
            ForEachHandler(pressed, [&](PointerHandler& h) { h.OnBeginDrag(e); });
        }
        if (s.dragging) ForEachHandler(pressed, [&](PointerHandler& h) { h.OnDrag(e); });
    }
    s.lastPosition = p;
}

// Handlers get OnPointerUp, then OnEndDrag if a drag was running, then OnPointerClick. The press
// state is cleared after these calls.
void UiEventSystem::Up(int id, glm::vec2 p) {
    PointerState& s = pointers_[id];
    PointerEventData e{id, p, s.pressPosition, p - s.lastPosition};
    SceneObject* pressed = s.pressed.Get();
    SceneObject* under = HandlerObject(Raycast(p));
    ForEachHandler(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (s.dragging) ForEachHandler(pressed, [&](PointerHandler& h) { h.OnEndDrag(e); });
    // Handler objects are compared, not the raw hits, so pressing a button's label and releasing
    // on its background still clicks. A drag that ends on the same object clicks too.
    if (pressed && pressed == under)
        ForEachHandler(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
    s.held = false;
    s.dragging = false;
    s.pressed = {};
    s.lastPosition = p;
}

// While any touch is reported the mouse is left alone; its stored state is picked up again on the
// first frame without touches.
void UiEventSystem::OnInput() {
    const Pointer& pointer = Pointer::Of(app_);
    if (pointer.touchCount() > 0) {
        for (const Touch& t : pointer.touches()) {
            switch (t.phase) {
                case TouchPhase::Began:
                    Down(t.fingerId, t.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    Move(t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled: {
                    Up(t.fingerId, t.position);
                    PointerState& s = pointers_[t.fingerId];
                    PointerEventData e{t.fingerId, t.position, s.pressPosition, glm::vec2(0.0f)};
                    // The entry is erased last, since Up and Hover still need its pressed and
                    // hovered objects. A finger id used again later starts from a fresh state.
                    Hover(s, e, nullptr);  // a lifted finger hovers nothing
                    pointers_.erase(t.fingerId);
                    break;
                }
            }
        }
        return;
    }
    const glm::vec2 p = pointer.mousePosition();
    const PointerState& mouse = pointers_[Pointer::kMouse];
    if (pointer.GetMouseButtonDown() && !mouse.held) Down(Pointer::kMouse, p);
    // While the button is held, Move runs even without motion, so the hover follows elements that
    // move under a still pointer. Without a button, an unmoved mouse costs no ray cast.
    if (pointer.GetMouseButton() || pointers_[Pointer::kMouse].lastPosition != p)
        Move(Pointer::kMouse, p);
    // Looks at the button's level and not at a release event. A press and release within one frame
    // therefore gives Down and then Up, and a release made during touches is caught afterwards.
    if (!pointer.GetMouseButton() && pointers_[Pointer::kMouse].held) Up(Pointer::kMouse, p);
}

}  // namespace bistro::platform
