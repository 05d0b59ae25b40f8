#include "platform/core/Component.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Application& Component::app() const { return owner_->app(); }

// The base hooks mark the class as not overriding them; the tick list then drops it.
void Component::Update() { overrides_ &= static_cast<std::uint8_t>(~kTickUpdate); }
void Component::LateUpdate() { overrides_ &= static_cast<std::uint8_t>(~kTickLate); }
void Component::PhysicsStep() { overrides_ &= static_cast<std::uint8_t>(~kTickPhysics); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!created_) return;
    HookScope hooks(app());
    SetLive(enabled_ && owner_->activeInHierarchy());
}

void Component::EnsureCreated() {
    if (created_ || destroyed_) return;
    created_ = true;
    OnCreated();
}

void Component::SetLive(bool live) {
    if (live_ == live || destroyed_) return;
    live_ = live;
    Application& a = app();
    if (live) {
        a.RegisterTicks(*this);
        if (!started_) a.QueueStart(*this);
        OnEnabled();
    } else {
        a.UnregisterTicks(*this);
        a.sequences().StopAll(this);
        OnDisabled();
        // A sequence started by OnDisabled would outlive the disable.
        a.sequences().StopAll(this);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // A disabled component owns no sequences, as the lifecycle promises.
    if (destroyed_ || !enabled_ || !owner_->activeInHierarchy()) {
        Log::Warning("sequence not started: component on '{}' is inactive", owner_->name());
        return {};
    }
    return app().sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
    app().sequences().Stop(handle);
    handle = {};
}

void Component::StopAllSequences() { app().sequences().StopAll(this); }

}  // namespace bistro::platform
