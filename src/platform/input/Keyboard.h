#pragma once
// Key state per application: which keys are held, and which went down or up in the
// current frame. Fed by tests now and by the window's event pump later; read by game code.
#include <bitset>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Describe.h"

namespace bistro::platform {

class Application;

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M,
    N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Escape, Space, Return,
    Count
};
// clang-format on

// Names as the data files write them ("A", "Alpha0", "UpArrow", "Space", ...).
template <>
struct EnumNames<KeyCode> {
    static constexpr bool kHasNames = true;
    static std::vector<std::pair<const char*, KeyCode>> Values();
};
const char* KeyCodeName(KeyCode code);

class Keyboard {
public:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

    // The application's keyboard. The first call adds the frame system that forgets the
    // frame's downs and ups at the end of each frame, so make it outside a frame system's
    // hook (adding a system while the frame loop walks the systems is not allowed).
    static Keyboard& Of(Application& app);

    // A press of a key already held is not a new down; a release of a key not held does nothing.
    void PressKey(KeyCode code);
    void ReleaseKey(KeyCode code);
    // Releases every held key, e.g. when the window loses focus.
    void ReleaseAll();

    bool GetKey(KeyCode code) const { return Valid(code) && held_[Index(code)]; }
    // True only during the frame in which the key went down (pressed between the previous
    // frame's end and this frame's end).
    bool GetKeyDown(KeyCode code) const { return Valid(code) && down_[Index(code)]; }
    bool GetKeyUp(KeyCode code) const { return Valid(code) && up_[Index(code)]; }

    // Called by the frame system at the end of each frame.
    void EndFrame();

private:
    static bool Valid(KeyCode code) { return code > KeyCode::None && code < KeyCode::Count; }
    static std::size_t Index(KeyCode code) { return static_cast<std::size_t>(code); }

    std::bitset<kKeyCount> held_, down_, up_;
    bool systemAdded_ = false;
};

}  // namespace bistro::platform
