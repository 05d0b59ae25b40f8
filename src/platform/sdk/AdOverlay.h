#pragma once
// Draws what the ad and consent services show now into the interface draw list, over the
// game: the consent dialog, a full-screen house ad, or the house banner along the bottom.
#include <glm/vec2.hpp>

namespace bistro::platform {

class Application;
class UiDrawList;

void DrawAds(Application& app, UiDrawList& ui, glm::ivec2 screen);

}  // namespace bistro::platform
