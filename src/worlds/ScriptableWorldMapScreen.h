#pragma once
// The slot through which travel finds the world map screen, when a world has one: the map
// registers itself here, and travel to a world never reached before waits for the map's
// unlock animation. An empty slot (no map in this world) means travel goes straight on.
#include "frame/loading/WorldData.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::worlds {

// What travel needs of a world map screen.
class IWorldMapScreen {
public:
    virtual ~IWorldMapScreen() = default;
    // Starts the screen's first-arrival sequence for `world` (show, animate, hide).
    virtual void ShowAndAnimateUnlock(frame::WorldData* world) = 0;
    // True until that sequence has finished.
    virtual bool IsAnimatingUnlock() const = 0;
};

class ScriptableWorldMapScreen : public platform::Asset {
public:
    static constexpr const char* kClassName = "ScriptableWorldMapScreen";

    // The screen component (one that is also an IWorldMapScreen), or none.
    void Set(platform::Component* screen) { screen_ = platform::Ref<platform::Component>(screen); }
    // None when no screen is set or it has been destroyed.
    IWorldMapScreen* Screen() const { return dynamic_cast<IWorldMapScreen*>(screen_.Get()); }

    // A data asset cannot name a scene object: the slot has no designer fields.
    template <class B>
    static void Describe(B&) {}

private:
    platform::Ref<platform::Component> screen_;
};

}  // namespace bistro::worlds
