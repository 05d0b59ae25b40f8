#pragma once
// Whether a tutorial is leading the player now. Guidance of its own (the goal pointer)
// stands aside while it is, so that the player never sees two arrows at once.
namespace bistro::platform {
class Application;
}  // namespace bistro::platform

namespace bistro::tutorial {

bool IsTutorialRunning(platform::Application& app);
void SetTutorialRunning(platform::Application& app, bool running);

}  // namespace bistro::tutorial
