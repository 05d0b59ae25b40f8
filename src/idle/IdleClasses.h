#pragma once
// Registers the idle-income and offline-reward classes with the reflection registry, and
// the start hook that makes the time-away clock.
namespace bistro::platform {
class Application;
}

namespace bistro::idle {

void RegisterIdleClasses();
void AddIdleStartHooks(platform::Application& app);

}  // namespace bistro::idle
