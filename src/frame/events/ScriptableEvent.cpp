/*
 * Handles subscriptions by plain function and by lambda. Every call passes the Present check
 * first, so a null asset is logged and its listener list is never touched.
 */
#include "frame/events/ScriptableEvent.h"

namespace bistro::frame {

bool ScriptableEvent::Present(const ScriptableEvent* asset) {
    if (asset) return true;
    platform::Log::Error("ScriptableEvent is null!");
    return false;
}

ScriptableEvent* ScriptableEvent::Add(ScriptableEvent* asset, void (*function)()) {
    if (Present(asset)) asset->Event.Add(function);
    return asset;
}

ScriptableEvent* ScriptableEvent::Remove(ScriptableEvent* asset, void (*function)()) {
    if (Present(asset)) asset->Event.Remove(function);
    return asset;
}

platform::EventConnection ScriptableEvent::Connect(ScriptableEvent* asset,
                                                   std::function<void()> callback) {
    // The callback is dropped here without being registered, and the caller gets a default
    // connection.
    if (!Present(asset)) return {};
    return asset->Event.Connect(std::move(callback));
}

}  // namespace bistro::frame
