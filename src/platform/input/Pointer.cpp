/*
 * Collects raw pointer events and replays them once per frame onto the touch list and the primary
 * pointer. ApplyQueued first clears what belonged to the last frame, then sends each event through
 * Apply, which updates the mouse or finger and passes the change on to Press or Release. Those two
 * act on the primary pointer only when it is free or owned by that id.
 */
#include "platform/input/Pointer.h"

#include <algorithm>
#include <memory>

#include "platform/core/Application.h"

namespace bistro::platform {

namespace {

class PointerFrameSystem final : public FrameSystem {
public:
    explicit PointerFrameSystem(Pointer& pointer) : pointer_(pointer) {}
    void OnInput() override { pointer_.ApplyQueued(); }

private:
    // The pointer lives in the application's state, which outlives its systems.
    Pointer& pointer_;
};

bool Lifted(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

}  // namespace

Pointer& Pointer::Of(Application& app) {
    Pointer& p = app.State<Pointer>();
    if (!p.systemAdded_) {
        p.systemAdded_ = true;
        app.AddSystem(std::make_unique<PointerFrameSystem>(p));
    }
    return p;
}

void Pointer::PointerDown(int id, glm::vec2 position) {
    queue_.push_back({Kind::Down, id, position});
}
void Pointer::PointerMove(int id, glm::vec2 position) {
    queue_.push_back({Kind::Move, id, position});
}
void Pointer::PointerUp(int id, glm::vec2 position) {
    queue_.push_back({Kind::Up, id, position});
}
void Pointer::CancelAll() {
    queue_.push_back({Kind::CancelAll, 0, {}});
}

void Pointer::ApplyQueued() {
    BeginFrame();
    // Taken first: an event queued by a listener of this frame belongs to the next one.
    std::vector<QueuedEvent> events;
    events.swap(queue_);
    for (const QueuedEvent& e : events) Apply(e);
}

void Pointer::BeginFrame() {
    // Lifted fingers were kept for one frame so that it could be read; they go before the others
    // are made Stationary.
    std::erase_if(touches_, Lifted);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    primaryDown_ = false;
    primaryUp_ = false;
}

Touch* Pointer::LiveTouch(int fingerId) {
    for (Touch& t : touches_) {
        // A finger that lifts and goes down again within one frame is not found here, so it gets a
        // second entry beside the ended one.
        if (t.fingerId == fingerId && !Lifted(t)) return &t;
    }
    return nullptr;
}

void Pointer::Press(int id, glm::vec2 position) {
    // A finger turned away here does not inherit the pointer when the owner lifts; it takes a new
    // down.
    if (primaryOwner_ != kNoOwner) return;
    primaryOwner_ = id;
    primaryHeld_ = true;
    primaryDown_ = true;
    primaryPosition_ = position;
}

void Pointer::Release(int id, glm::vec2 position) {
    if (primaryOwner_ != id) return;
    primaryOwner_ = kNoOwner;
    primaryHeld_ = false;
    // The down flag is left alone, so a click within one frame reads as down and up, but not held.
    primaryUp_ = true;
    primaryPosition_ = position;
}

void Pointer::Apply(const QueuedEvent& e) {
    switch (e.kind) {
        case Kind::Down:
            if (e.id == kMouse) {
                if (mouseHeld_) {
                    Apply({Kind::Move, e.id, e.position});
                    return;
                }
                mouseHeld_ = true;
            } else {
                if (LiveTouch(e.id)) {
                    Apply({Kind::Move, e.id, e.position});
                    return;
                }
                touches_.push_back({e.id, e.position, glm::vec2(0.0f), TouchPhase::Began});
            }
            Press(e.id, e.position);
            return;
        case Kind::Move:
            if (e.id == kMouse) {
                // The cursor moves without the button too, unless a finger owns the pointer.
                if (primaryOwner_ == kMouse || primaryOwner_ == kNoOwner)
                    primaryPosition_ = e.position;
                return;
            }
            if (Touch* t = LiveTouch(e.id)) {
                // Summed, as several moves can arrive in one frame: x going from 10 to 14 to 20
                // gives a delta of 10.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // Began outlasts moves in the same frame, so readers still see the touch start.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (primaryOwner_ == e.id) primaryPosition_ = e.position;
            }
            return;
        case Kind::Up:
            if (e.id == kMouse) {
                if (!mouseHeld_) return;
                mouseHeld_ = false;
            } else {
                Touch* t = LiveTouch(e.id);
                if (!t) return;
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            Release(e.id, e.position);
            return;
        case Kind::CancelAll:
            for (Touch& t : touches_) {
                if (!Lifted(t)) t.phase = TouchPhase::Canceled;
            }
            mouseHeld_ = false;
            // A cancel carries no position, so the pointer is released where it was last. Passing
            // the owner's own id gets past the check in Release.
            if (primaryOwner_ != kNoOwner) Release(primaryOwner_, primaryPosition_);
            return;
    }
}

}  // namespace bistro::platform
