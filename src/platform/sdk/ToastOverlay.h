#pragma once
// Draws the application's current toast, if any, into the interface draw list: a dark
// rounded strip with the text, centred near the bottom of a `screen`-sized frame.
#include <glm/vec2.hpp>

namespace bistro::platform {

class Application;
class UiDrawList;

void DrawToast(Application& app, UiDrawList& ui, glm::ivec2 screen);

}  // namespace bistro::platform
