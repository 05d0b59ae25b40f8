#pragma once
// The shipped world 1, booted the way the game boots it.
#include "platform/core/Result.h"

namespace bistro::platform {
class Application;
}

namespace bistro::testkit {

// With no sound device, loads the boot scene, whose world index loads world 1, and steps
// frames of `dt` until world 1 is the active scene (15 game seconds at most). The error says
// which step failed.
platform::Status BootWorld1(platform::Application& app, float dt);

}  // namespace bistro::testkit
