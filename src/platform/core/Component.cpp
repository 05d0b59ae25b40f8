/*
 * Drives a component through creation, going live, going idle and destruction, and ties its
 * sequences and event connections to those changes. SetEnabled leads to SetLive, which registers
 * ticking before OnEnabled; on the way down it unregisters ticking, then runs OnDisabled between
 * two sequence stops. Keep tags each connection with inOnEnabled_, and ReleaseListening uses that
 * tag to choose what ends on disable and what lasts until destruction.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

Component::~Component() = default;

ListenId Component::Keep(EventConnection connection) {
    // A destroyed component hears nothing more; nothing would release the connection in time.
    if (destroyed_) {
        Log::Warning("a component on '{}' listened after it was destroyed; ignored",
                     owner_ ? owner_->name() : std::string());
        return {};
    }
    // Incrementing first keeps 0 free, the value that names nothing.
    ListenId id{++lastListenId_};
    listening_.push_back({id.value, inOnEnabled_, std::move(connection)});
    return id;
}

void Component::Unlisten(ListenId& id) {
    if (!id) return;
    auto it = std::find_if(listening_.begin(), listening_.end(),
                           [&id](const Listening& l) { return l.id == id.value; });
    // Cleared only after the search, whose lambda reads id by reference.
    id = {};
    if (it == listening_.end()) return;
    // Moved out before it disconnects, so the list is consistent whatever disconnecting runs.
    EventConnection ended = std::move(it->connection);
    listening_.erase(it);
}

void Component::ReleaseListening(bool enabledOnly) {
    std::vector<Listening> ended;
    std::vector<Listening> kept;
    for (Listening& l : listening_) {
        (enabledOnly && !l.untilDisabled ? kept : ended).push_back(std::move(l));
    }
    // The ended connections disconnect when the local vector goes out of scope, after this
    // assignment, so code run by disconnecting finds listening_ already consistent.
    listening_ = std::move(kept);
}

void Component::RunDestroyed(bool wasCreated) {
    Application& a = app();
    a.sequences().StopAll(this);
    if (wasCreated) OnDestroyed();
    a.sequences().StopAll(this);
    ReleaseListening(false);
}

Transform& Component::transform() const {
    return owner_->transform();
}
Application& Component::app() const {
    return owner_->app();
}

// The base hooks mark the class as not overriding them; the tick list then drops it.
void Component::Update() {
    // An override that calls this base version clears its own bit too; the same holds for the five
    // hooks below.
    overrides_ &= static_cast<std::uint8_t>(~kTickUpdate);
}
void Component::LateUpdate() {
    overrides_ &= static_cast<std::uint8_t>(~kTickLate);
}
void Component::PhysicsStep() {
    overrides_ &= static_cast<std::uint8_t>(~kTickPhysics);
}
void Component::OnTriggerEnter(Collider& /*other*/) {
    overrides_ &= static_cast<std::uint8_t>(~kTriggerEnter);
}
void Component::OnTriggerStay(Collider& /*other*/) {
    overrides_ &= static_cast<std::uint8_t>(~kTriggerStay);
}
void Component::OnTriggerExit(Collider& /*other*/) {
    overrides_ &= static_cast<std::uint8_t>(~kTriggerExit);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Before creation only the flag is stored, and no hook runs.
    if (!created_) return;
    HookScope hooks(app());
    SetLive(enabled_ && owner_->activeInHierarchy());
}

void Component::EnsureCreated() {
    if (created_ || destroyed_) return;
    // Set before the hook, so a nested call from OnCreated does not run it twice.
    created_ = true;
    OnCreated();
}

void Component::SetLive(bool live) {
    if (live_ == live || destroyed_) return;
    // Set before the hooks, so isActiveAndEnabled() already gives the new state inside them and a
    // nested call with the same value returns early.
    live_ = live;
    Application& a = app();
    if (live) {
        a.RegisterTicks(*this);
        if (!started_) a.QueueStart(*this);
        // Restored afterwards instead of set to false, so a nested enable inside OnEnabled does
        // not untag connections made in the rest of the outer call.
        const bool wasInOnEnabled = inOnEnabled_;
        inOnEnabled_ = true;
        OnEnabled();
        inOnEnabled_ = wasInOnEnabled;
    } else {
        a.UnregisterTicks(*this);
        a.sequences().StopAll(this);
        OnDisabled();
        // A sequence started by OnDisabled would outlive the disable.
        a.sequences().StopAll(this);
        // Comes after OnDisabled, so connections made in OnEnabled still deliver during that hook.
        ReleaseListening(true);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return StartSequence(nullptr, std::move(sequence));
}

// Tests enabled_ and the object's state, not live_, so OnCreated can start a sequence before the
// component goes live.
SequenceHandle Component::StartSequence(const char* name, Sequence sequence) {
    // A disabled component owns no sequences, as the lifecycle promises.
    if (destroyed_ || !enabled_ || !owner_->activeInHierarchy()) {
        Log::Warning("sequence not started: component on '{}' is inactive", owner_->name());
        return {};
    }
    return app().sequences().Start(this, name, std::move(sequence));
}

void Component::RequestStop(SequenceHandle handle) {
    app().sequences().RequestStop(handle);
}

void Component::StopSequence(SequenceHandle& handle) {
    app().sequences().Stop(handle);
    handle = {};
}

void Component::StopAllSequences() {
    app().sequences().StopAll(this);
}

}  // namespace bistro::platform
