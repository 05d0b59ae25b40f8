/*
 * Enters the input, camera and camera-helper types into the global class registry, together with
 * the platform's camera and renderer kinds. Components, assets and records each have their own
 * call. As nothing here remembers an earlier call, repeats are left to the registry to absorb.
 */
#include "characters/InputCamerasClasses.h"

#include "characters/cameras/CameraAngleSetter.h"
#include "characters/cameras/CameraFacer.h"
#include "characters/cameras/CameraFocusManager.h"
#include "characters/cameras/CameraFollow.h"
#include "characters/cameras/CameraManager.h"
#include "characters/cameras/CameraUpLift.h"
#include "characters/cameras/KitchenRowFraming.h"
#include "characters/cameras/ObjectCuller.h"
#include "characters/cameras/ObjectFollower.h"
#include "characters/cameras/ObjectShaker.h"
#include "characters/cameras/ObjectSpinner.h"
#include "characters/cameras/OnScreenFollower.h"
#include "characters/cameras/RealtimeShadowDisabler.h"
#include "characters/cameras/UpFacer.h"
#include "characters/input/DragInput.h"
#include "characters/input/DragInputProvider.h"
#include "characters/input/InputManager.h"
#include "characters/input/InputProvider.h"
#include "characters/input/JoystickDisplay.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/ColorCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/visual/Camera.h"
#include "platform/visual/MaterialAssetCodec.h"
#include "platform/visual/Renderer.h"

namespace bistro::characters {

void RegisterInputCamerasClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    // Platform types, registered here because the classes below work with them; CameraFacer, for
    // one, holds a reference to a Camera.
    r.AddComponent<platform::Camera>();
    r.AddComponent<platform::Renderer>();
    r.AddComponent<platform::MeshRenderer>();
    r.AddComponent<platform::SkinnedMeshRenderer>();

    r.AddComponent<DragInput>();
    r.AddAsset<DragInputProvider>();
    r.AddComponent<InputManager>();
    r.AddAsset<InputProvider>();
    r.AddComponent<JoystickDisplay>();

    r.AddComponent<CameraFollow>();
    // The framing values that CameraAngleSetter edits, a nested type that is not a component and
    // so needs an entry of its own as a record.
    r.Record<CameraFollow::Properties>();
    r.AddComponent<CameraFocusManager>();
    r.AddComponent<KitchenRowFraming>();
    r.AddComponent<CameraManager>();
    // Its description lists the five setters by name and none of the getters, so a new setter must
    // be added to Describe to be reachable by name.
    r.AddComponent<CameraAngleSetter>();
    // Its description is empty: the camera reference is filled on first activation or set in code.
    r.AddComponent<CameraFacer>();
    r.AddComponent<UpFacer>();
    r.AddComponent<CameraUpLift>();
    r.AddComponent<ObjectFollower>();
    r.Record<ObjectFollower::Properties>();
    r.AddComponent<OnScreenFollower>();
    r.AddComponent<ObjectSpinner>();
    r.AddComponent<ObjectShaker>();
    r.AddComponent<ObjectCuller>();
    r.AddComponent<RealtimeShadowDisabler>();
}

}  // namespace bistro::characters
