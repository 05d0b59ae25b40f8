#pragma once
// The size of the game's screen (the window's drawable area) in pixels. Headless runs keep
// a portrait phone's 1080 x 1920; the window sets its own size when it opens or resizes.
#include <glm/glm.hpp>

namespace bistro::platform {

class Application;

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static Screen& Of(Application& app);

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float smallerSide() const { return static_cast<float>(width_ < height_ ? width_ : height_); }
    // Sizes below one pixel are refused with a warning (every ratio of the screen would break).
    void SetSize(int width, int height);

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace bistro::platform
