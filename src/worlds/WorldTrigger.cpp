/*
 * Fills a timer while the player stands on the pad and starts the travel sequence when it is full.
 * Travel checks the target first, then sets travelling_, which blocks further stays, timer resets
 * on exit and travel calls. The sequence moves the vehicle on game time, carries the hidden player
 * with it, waits for the map where needed, and then asks the world index manager to load the
 * target.
 */
#include "worlds/WorldTrigger.h"

#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::worlds {

using namespace bistro::platform;

namespace {
struct Statics {
    Event<frame::WorldData*> boarded;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

Event<frame::WorldData*>& WorldTrigger::Boarded() {
    return S().boarded;
}

void WorldTrigger::SetTimer(float value) {
    timer_ = value;
    // The division relies on the rule in Describe that fillDuration is above 0.
    if (Image* fill = fillImage.Get()) fill->SetFillAmount(timer_ / fillDuration);
}

frame::WorldData* WorldTrigger::TargetWorld() const {
    if (targetWorld) return targetWorld;
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    const frame::WorldData* current = worlds ? worlds->GetCurrentWorldData() : nullptr;
    return current ? current->nextWorld : nullptr;
}

void WorldTrigger::OnFirstActivated() {
    SetTimer(0.0f);
    PlaceVehicle(0.0f);
}

void WorldTrigger::OnPlayerStay(characters::Humanoid_Player* player) {
    if (travelling_ || !player) return;
    // Called once per physics step, so the fixed step is the time spent: with 0.02 s steps and a
    // fillDuration of 1 s, boarding comes after about 50 calls.
    SetTimer(timer_ + app().time().fixedDeltaTime);
    if (timer_ >= fillDuration) Travel(player);
}

void WorldTrigger::OnPlayerExit(characters::Humanoid_Player*) {
    if (!travelling_) SetTimer(0.0f);
}

std::string WorldTrigger::CannotTravelReason(const frame::WorldData* target) const {
    const frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    if (!worlds) return "there is no world list (no WorldIndexManager)";
    const frame::WorldData* current = worlds->GetCurrentWorldData();
    const std::string from = current ? "'" + current->name() + "'" : "this world";
    // The null test must come first, because the checks below read the target's name and scene.
    if (!target)
        return fmt::format("it names no targetWorld and {} has no nextWorld in the world list",
                           from);
    if (!worlds->CanLoadWorld(target))
        return fmt::format("its target world '{}' is not in the world list", target->name());
    if (app().BuildIndexOf(target->scene) < 0)
        return fmt::format("the scene '{}' of world '{}' is not in the scene list", target->scene,
                           target->name());
    return {};
}

void WorldTrigger::Travel(characters::Humanoid_Player* player) {
    if (travelling_ || !player) return;
    frame::WorldData* target = TargetWorld();
    if (const std::string why = CannotTravelReason(target); !why.empty()) {
        // The timer stays full after a refusal, so OnPlayerStay calls again at each step; without
        // reported_ the error would be logged every time.
        if (!reported_)
            Log::Error("the travel point '{}' cannot travel: {}", sceneObject().name(), why);
        reported_ = true;
        return;
    }
    // Set before the sequence starts, so a further call cannot start a second one.
    travelling_ = true;
    StartSequence("Travel", TravelSequence(Ref<SceneObject>(&player->sceneObject()), target));
}

void WorldTrigger::PlaceVehicle(float fraction) {
    SceneObject* car = vehicle.Get();
    const SceneObject* from = vehicleFrom.Get();
    const SceneObject* to = vehicleTo.Get();
    if (!car || !from || !to) return;
    const glm::vec3 a = from->transform().position();
    const glm::vec3 b = to->transform().position();
    // Linear without clamping, so a curve value of 1.1 puts the vehicle a tenth of the way past
    // its end.
    car->transform().SetPosition(a + fraction * (b - a));
}

// The player is held by Ref because it may be destroyed between frames; each use fetches it anew.
Sequence WorldTrigger::TravelSequence(Ref<SceneObject> player, frame::WorldData* target) {
    if (audio) audio->Play2D();
    if (SceneObject* p = player.Get()) p->SetActive(false);
    Boarded().Raise(target);
    const double start = app().time().time;
    for (;;) {
        const float t = static_cast<float>((app().time().time - start) / moveDuration);
        PlaceVehicle(moveCurve.Evaluate(t));
        // The cook rides along, hidden: the camera, which follows the cook, follows the
        // vehicle until it leaves the restaurant's bounds and drives off the screen.
        if (SceneObject* p = player.Get(); p && vehicle)
            p->transform().SetPosition(vehicle->transform().position());
        if (t >= 1.0f) break;
        co_await NextFrame();
    }
    frame::WorldIndexManager* worlds = frame::WorldIndexManager::Instance();
    if (!worlds) co_return;
    const int index = worlds->GetWorldIndex(target);
    IWorldMapScreen* map = scriptableWorldMapScreen ? scriptableWorldMapScreen->Screen() : nullptr;
    // Only a target beyond the highest index plays the unlock: highest 1 with index 2 does,
    // highest 2 with index 2 does not.
    if (map && worlds->HighestWorldIndex() < index) {
        map->ShowAndAnimateUnlock(target);
        // The map may go with its scene: a screen that is gone has finished.
        ScriptableWorldMapScreen* slot = scriptableWorldMapScreen;
        auto animating = [slot] {
            const IWorldMapScreen* screen = slot->Screen();
            return screen && screen->IsAnimatingUnlock();
        };
        co_await While(animating);
        // Fetched again because the manager may have gone while the sequence waited.
        worlds = frame::WorldIndexManager::Instance();
        if (!worlds) co_return;
    }
    worlds->LoadWorld(target);
}

}  // namespace bistro::worlds
