/*
 * Keeps one bit per key for held, down and up. Held lasts until a release, while down and up last
 * until the frame ends. Of fetches the application's keyboard and, the first time, adds the system
 * whose end-of-frame hook calls EndFrame. One name table serves both the data files' enum names
 * and KeyCodeName.
 */
#include "platform/input/Keyboard.h"

#include <iterator>
#include <memory>

#include "platform/core/Application.h"

namespace bistro::platform {

namespace {

// clang-format off
constexpr const char* kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
    "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Escape", "Space", "Return"};
// clang-format on
static_assert(std::size(kNames) == Keyboard::kKeyCount, "one name per key code, in enum order");

class KeyboardFrameSystem final : public FrameSystem {
public:
    explicit KeyboardFrameSystem(Keyboard& keyboard) : keyboard_(keyboard) {}
    void OnEndOfFrame() override { keyboard_.EndFrame(); }

private:
    // The keyboard lives in the application's state, which outlives its systems.
    Keyboard& keyboard_;
};

}  // namespace

std::vector<std::pair<const char*, KeyCode>> EnumNames<KeyCode>::Values() {
    std::vector<std::pair<const char*, KeyCode>> out;
    // Starts at 1 to leave out None, so "A" is paired with code 1.
    for (std::size_t i = 1; i < std::size(kNames); ++i)
        out.emplace_back(kNames[i], static_cast<KeyCode>(i));
    return out;
}

const char* KeyCodeName(KeyCode code) {
    const auto i = static_cast<std::size_t>(code);
    // The cast turns a negative code into a huge index, so one comparison covers both ends.
    return i < std::size(kNames) ? kNames[i] : "?";
}

Keyboard& Keyboard::Of(Application& app) {
    Keyboard& k = app.State<Keyboard>();
    if (!k.systemAdded_) {
        k.systemAdded_ = true;
        app.AddSystem(std::make_unique<KeyboardFrameSystem>(k));
    }
    return k;
}

void Keyboard::PressKey(KeyCode code) {
    if (!Valid(code) || held_[Index(code)]) return;
    held_.set(Index(code));
    down_.set(Index(code));
}

void Keyboard::ReleaseKey(KeyCode code) {
    if (!Valid(code) || !held_[Index(code)]) return;
    held_.reset(Index(code));
    // A key tapped within one frame ends with down and up both set and held clear.
    up_.set(Index(code));
}

void Keyboard::ReleaseAll() {
    // Must come before the reset, which forgets the held keys. The OR keeps ups already recorded
    // this frame.
    up_ |= held_;
    held_.reset();
}

void Keyboard::EndFrame() {
    down_.reset();
    up_.reset();
}

}  // namespace bistro::platform
