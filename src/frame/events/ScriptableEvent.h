#pragma once
// A plain notification asset: scene components of different scenes raise and listen to
// the same asset without knowing each other.
#include <functional>

#include "platform/core/Asset.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace bistro::frame {

class ScriptableEvent : public platform::Asset {
public:
    static constexpr const char* kClassName = "ScriptableEvent";

    platform::Event<> Event;

    void Invoke() { Event.Raise(); }

    // Adding and removing go through the class so that a missing asset (an empty designer
    // field) is reported instead of crashing: each logs "ScriptableEvent is null!" for a
    // null asset and does nothing. They return the asset.
    template <class C, class R>
    static ScriptableEvent* Add(ScriptableEvent* asset, C* object, R (C::*method)()) {
        if (!Present(asset)) return asset;
        asset->Event.Add(object, method);
        return asset;
    }
    template <class C, class R>
    static ScriptableEvent* Remove(ScriptableEvent* asset, C* object, R (C::*method)()) {
        if (!Present(asset)) return asset;
        asset->Event.Remove(object, method);
        return asset;
    }
    static ScriptableEvent* Add(ScriptableEvent* asset, void (*function)());
    static ScriptableEvent* Remove(ScriptableEvent* asset, void (*function)());
    // A lambda listener; an empty connection (and the error line) for a null asset.
    [[nodiscard]] static platform::EventConnection Connect(ScriptableEvent* asset,
                                                           std::function<void()> callback);

private:
    static bool Present(const ScriptableEvent* asset);
};

}  // namespace bistro::frame
