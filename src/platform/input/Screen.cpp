/*
 * Hands out the application's screen size and replaces it only when both new sides are at least 1;
 * a refused size leaves the old one in force.
 */
#include "platform/input/Screen.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::platform {

Screen& Screen::Of(Application& app) {
    return app.State<Screen>();
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("screen size {} x {} refused: both sides must be at least one pixel", width,
                     height);
        return;
    }
    width_ = width;
    height_ = height;
}

}  // namespace bistro::platform
