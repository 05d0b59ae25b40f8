#pragma once
// "Is this screen point over an interface element?" — the test that keeps a press on a
// button from also steering the cook. The interface toolkit installs the real answer (a ray
// cast into its canvases); until then nothing is interface and the answer is false.
// Points are screen pixels, origin bottom-left (as platform/input/Pointer.h).
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace bistro::platform {

class Application;

class PointerOverInterface {
public:
    virtual ~PointerOverInterface() = default;
    virtual bool IsOverInterface(glm::vec2 screenPoint) = 0;

    // The application's test: PointerOverNothing unless Set replaced it.
    static PointerOverInterface& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<PointerOverInterface> test);
};

// What the platform's own services draw over the interface (a consent form, a full-screen
// ad, an ad banner) owns the presses that land on it: neither a button nor the joystick
// hears them. Each service adds its test once; a point is covered when any test says so.
class ScreenCovers {
public:
    using Test = std::function<bool(glm::vec2 screenPoint)>;
    static void Add(Application& app, Test test);
    static bool Covered(Application& app, glm::vec2 screenPoint);
};

class PointerOverNothing final : public PointerOverInterface {
public:
    bool IsOverInterface(glm::vec2) override { return false; }
};

// A stand-in interface made of screen rectangles (edges included); remembers every point
// it was asked about.
class PointerOverRects final : public PointerOverInterface {
public:
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    void AddRect(glm::vec2 min, glm::vec2 max) { rects_.push_back({min, max}); }
    bool IsOverInterface(glm::vec2 screenPoint) override;
    const std::vector<glm::vec2>& queries() const { return queries_; }

private:
    std::vector<Rect> rects_;
    std::vector<glm::vec2> queries_;
};

}  // namespace bistro::platform
