#pragma once
// The travel point: once its pad is unlocked, standing on it for fillDuration seconds makes
// the cook board a vehicle that drives off along moveCurve, and the target world loads.
// Travel to a world never reached before waits first for the world map's unlock animation
// when a map screen is present.
//
// The target is targetWorld, or, when the travel point names none (the prefab's default),
// the current world's nextWorld in the world list: which world follows which is the world
// list's to say. A target that is missing, not in the list or whose scene is not in the
// build is reported once and nothing happens: the cook stays on foot.
#include <string>

#include "characters/player/Humanoid_Player.h"
#include "frame/loading/WorldData.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "presentation/ScriptableAudio.h"
#include "worlds/ScriptableWorldMapScreen.h"

namespace bistro::worlds {

class WorldTrigger : public platform::Component {
public:
    static constexpr const char* kClassName = "WorldTrigger";

    frame::WorldData* targetWorld = nullptr;  // none: the current world's nextWorld
    platform::Ref<platform::Image> fillImage;
    float fillDuration = 1.0f;  // seconds on the point before boarding [Limit: > 0]
    platform::Ref<platform::SceneObject> vehicle;
    platform::Ref<platform::SceneObject> vehicleFrom;
    platform::Ref<platform::SceneObject> vehicleTo;
    // Travel fraction (0 at vehicleFrom, 1 at vehicleTo; may overshoot) by time fraction.
    platform::AnimationCurve moveCurve;
    float moveDuration = 2.0f;                             // seconds of the drive [Limit: > 0]
    VelmoAssets::Audio::ScriptableAudio* audio = nullptr;  // may be null
    ScriptableWorldMapScreen* scriptableWorldMapScreen = nullptr;  // may be null

    // Raised when the cook boards, with the world the vehicle leaves for.
    static platform::Event<frame::WorldData*>& Boarded();

    float Timer() const { return timer_; }
    void SetTimer(float value);
    bool IsTravelling() const { return travelling_; }
    // The world this point leads to now (see above), or none.
    frame::WorldData* TargetWorld() const;

    void OnFirstActivated() override;
    // The step area's stay notification, at every physics step.
    void OnPlayerStay(characters::Humanoid_Player* player);
    void OnPlayerExit(characters::Humanoid_Player* player);
    // Boards `player` at once, as a full fill does.
    void Travel(characters::Humanoid_Player* player);

    template <class B>
    static void Describe(B& b) {
        b.Field("targetWorld", &WorldTrigger::targetWorld);
        b.Field("fillImage", &WorldTrigger::fillImage);
        b.Field("fillDuration", &WorldTrigger::fillDuration);
        b.Field("vehicle", &WorldTrigger::vehicle);
        b.Field("vehicleFrom", &WorldTrigger::vehicleFrom);
        b.Field("vehicleTo", &WorldTrigger::vehicleTo);
        b.Field("moveCurve", &WorldTrigger::moveCurve);
        b.Field("moveDuration", &WorldTrigger::moveDuration);
        b.Field("audio", &WorldTrigger::audio);
        b.Field("scriptableWorldMapScreen", &WorldTrigger::scriptableWorldMapScreen);
        b.Method("OnPlayerStay", &WorldTrigger::OnPlayerStay);
        b.Method("OnPlayerExit", &WorldTrigger::OnPlayerExit);
        b.Rule("fillDuration", "must be above 0",
               [](const WorldTrigger& w) { return w.fillDuration > 0.0f; });
        b.Rule("moveDuration", "must be above 0",
               [](const WorldTrigger& w) { return w.moveDuration > 0.0f; });
        b.Rule("vehicle", "must name the vehicle and the points it drives from and to",
               [](const WorldTrigger& w) {
                   return static_cast<bool>(w.vehicle) && static_cast<bool>(w.vehicleFrom) &&
                          static_cast<bool>(w.vehicleTo);
               });
    }

private:
    // Why the point cannot take the cook to `target` now, or empty when it can.
    std::string CannotTravelReason(const frame::WorldData* target) const;
    void PlaceVehicle(float fraction);
    platform::Sequence TravelSequence(platform::Ref<platform::SceneObject> player,
                                      frame::WorldData* target);

    float timer_ = 0.0f;
    bool travelling_ = false;
    bool reported_ = false;
};

}  // namespace bistro::worlds
