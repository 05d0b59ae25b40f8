#pragma once
// Pointer input per application: the mouse's primary button and the fingers on a touch
// screen. Events are queued by the window's event pump (or by tests and the autoplayer)
// and applied in the input phase at the start of the next frame, as a real device's are;
// the state then holds for that whole frame.
//
// Coordinates are screen pixels with the origin at the BOTTOM-LEFT corner, x to the right
// and y up (the window flips its top-left coordinates before queueing).
//
// The primary pointer is what game code reads as "the mouse": the mouse's button, or a
// finger acting as it, the way a phone lets mouse-reading code work with touches. It is
// taken by the first mouse press or finger that goes down while it is free and stays with
// it until that one lifts; other fingers meanwhile are only touches.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace bistro::platform {

class Application;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels
    glm::vec2 deltaPosition{0.0f};  // moved since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

class Pointer {
public:
    // The id of the mouse's primary button; finger ids are 0 or more.
    static constexpr int kMouse = -1;

    // The application's pointer. The first call adds the frame system that applies the
    // queue, so make it outside a frame system's hook.
    static Pointer& Of(Application& app);

    // --- queued events, applied at the next frame's input phase in the order given
    // A down of a finger (or the mouse) already down counts as a move.
    void PointerDown(int id, glm::vec2 position);
    // A mouse move without the button held still moves the cursor; a move of a finger that
    // is not down is ignored.
    void PointerMove(int id, glm::vec2 position);
    // An up of a finger (or the mouse) that is not down is ignored.
    void PointerUp(int id, glm::vec2 position);
    // Every finger is cancelled and the mouse button released, e.g. when the window loses
    // focus; the primary pointer reads as released.
    void CancelAll();
    std::size_t queuedCount() const { return queue_.size(); }

    // --- the primary pointer in the current frame
    bool GetMouseButtonDown() const { return primaryDown_; }  // went down this frame
    bool GetMouseButton() const { return primaryHeld_; }      // held now
    bool GetMouseButtonUp() const { return primaryUp_; }      // went up this frame
    glm::vec2 mousePosition() const { return primaryPosition_; }

    // --- fingers in the current frame, oldest first; a finger that lifted during the frame
    // is still listed (Ended or Canceled) until the next frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Index in [0, touchCount()).
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    const std::vector<Touch>& touches() const { return touches_; }

    // Called by the frame system in the input phase: starts a new frame of state and
    // applies the queued events.
    void ApplyQueued();

private:
    enum class Kind { Down, Move, Up, CancelAll };
    struct QueuedEvent {
        Kind kind;
        int id;
        glm::vec2 position;
    };
    static constexpr int kNoOwner = -2;

    void BeginFrame();
    void Apply(const QueuedEvent& e);
    Touch* LiveTouch(int fingerId);
    void Press(int id, glm::vec2 position);
    void Release(int id, glm::vec2 position);

    std::vector<QueuedEvent> queue_;
    std::vector<Touch> touches_;
    bool mouseHeld_ = false;
    int primaryOwner_ = kNoOwner;
    bool primaryDown_ = false;
    bool primaryHeld_ = false;
    bool primaryUp_ = false;
    glm::vec2 primaryPosition_{0.0f};
    bool systemAdded_ = false;
};

}  // namespace bistro::platform
