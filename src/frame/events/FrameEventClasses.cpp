/*
 * Enters each class by name into the one global registry, using the call that fits its kind:
 * AddAsset for data assets, AddComponent for scene components and Record for a plain struct.
 */
#include "frame/events/FrameEventClasses.h"

#include "frame/events/AnimationEventListListener.h"
#include "frame/events/AnimationEventListener.h"
#include "frame/events/Cash.h"
#include "frame/events/CreationRelay.h"
#include "frame/events/DisableRelay.h"
#include "frame/events/EnableRelay.h"
#include "frame/events/FirstActivationRelay.h"
#include "frame/events/GameEventsManager.h"
#include "frame/events/GameResourceManager.h"
#include "frame/events/GameStartEvent.h"
#include "frame/events/KeyCodeListener.h"
#include "frame/events/LevelNumber.h"
#include "frame/events/PlatformBasedValue.h"
#include "frame/events/ScriptableBool.h"
#include "frame/events/ScriptableColor.h"
#include "frame/events/ScriptableEvent.h"
#include "frame/events/ScriptableEventListener.h"
#include "frame/events/ScriptableFloat.h"
#include "frame/events/ScriptableInt.h"
#include "frame/events/ScriptableString.h"
#include "frame/events/ScriptableURL.h"
#include "frame/events/SelfDisabler.h"
#include "frame/store/IDProvider_String.h"
#include "frame/store/IDProvider_Suffix.h"
#include "frame/store/ScriptableTimer.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Color.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::frame {

void RegisterFrameEventClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    // The managers' described fields point to these assets: GameEventsManager to a GameStartEvent,
    // GameResourceManager to a Cash and a LevelNumber.
    r.AddAsset<GameStartEvent>();
    r.AddComponent<GameEventsManager>();
    r.AddAsset<Cash>();
    r.AddAsset<LevelNumber>();
    r.AddComponent<GameResourceManager>();

    // ScriptableEvent derives from Asset, not GameEventBase, so an events manager can neither
    // gather it nor clear its listeners.
    r.AddAsset<ScriptableEvent>();
    r.AddComponent<ScriptableEventListener>();
    r.AddComponent<CreationRelay>();
    r.AddComponent<FirstActivationRelay>();
    r.AddComponent<EnableRelay>();
    r.AddComponent<DisableRelay>();
    r.AddComponent<KeyCodeListener>();
    r.AddComponent<AnimationEventListener>();
    r.AddComponent<AnimationEventListListener>();
    r.AddComponent<SelfDisabler>();

    // A new kind of shared value needs its own line here, since nothing in this function discovers
    // subclasses of ScriptableValue.
    r.AddAsset<ScriptableBool>();
    r.AddAsset<ScriptableInt>();
    r.AddAsset<ScriptableFloat>();
    r.AddAsset<ScriptableString>();
    r.AddAsset<ScriptableColor>();
    r.AddAsset<ScriptableURL>();
    // A plain struct with neither Asset nor Component as its base, so it is entered as a record;
    // it names the std::string form of the PlatformBasedValue template.
    r.Record<PlatformBasedString>();

    r.AddComponent<IDProvider_String>();
    r.AddComponent<IDProvider_Suffix>();
    r.AddAsset<ScriptableTimer>();
}

}  // namespace bistro::frame
