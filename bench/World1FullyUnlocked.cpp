/*
 * Brings a running application to a busy, steady state for measuring and reports what it took.
 * FillWorld works in stages that build on each other: boot, change scene, unlock pads, wait for
 * customers and staff, then settle. A stage that misses its goal ends the run with an error naming
 * it. StaffAtWork is half of the waiting condition and also decides the wording of the timeout
 * error.
 */
#include "World1FullyUnlocked.h"

#include <functional>

#include "customers/CustomerCountManager.h"
#include "game/Game.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "progression/Unlockable.h"
#include "staff/Humanoid_Cashier.h"
#include "staff/Humanoid_Staff.h"
#include "testkit/World1Boot.h"

namespace bistro::bench {

using namespace bistro::platform;

namespace {

// Frames until `done` holds after one, up to `seconds` of play; false when it never did.
bool RunUntil(Application& app, const std::function<bool()>& done, float seconds) {
    // The limit counts frames, so it is play time and not wall time: 15 s at 1/60 s per frame
    // allows about 900 tries.
    for (int i = 0; i < static_cast<int>(seconds / kWorld1Frame); ++i) {
        app.Frame(kWorld1Frame);
        if (done()) return true;
    }
    return false;
}

}  // namespace

// With no workers and no cashiers in the scene both loops pass and the answer is true.
bool StaffAtWork(Application& app) {
    for (staff::Humanoid_Staff* worker : app.FindObjectsOfType<staff::Humanoid_Staff>(true))
        if (!worker->sceneObject().activeInHierarchy()) return false;
    for (staff::Humanoid_Cashier* cashier : app.FindObjectsOfType<staff::Humanoid_Cashier>())
        if (!cashier->Register() || !cashier->Register()->IsCashierPresent()) return false;
    return true;
}

Status FillWorld(Application& app, const std::string& scene, World1Figures& figures) {
    if (const Status booted = testkit::BootWorld1(app, kWorld1Frame); !booted.ok())
        return Error{booted.error() + " (data from " + game::DefaultDataDir().string() + ")"};
    if (scene != "World1") {
        if (!app.LoadScene(scene)) return Error{"scene " + scene + " did not load"};
        if (!RunUntil(
                app, [&] { return app.activeScene()->name() == scene; }, 15.0f))
            return Error{scene + " never became the active scene"};
    }
    int pads = 0;
    // Unlocking can reveal further pads, so the search repeats until a round finds nothing locked;
    // the cap of 50 rounds keeps it from running forever.
    for (int round = 0; round < 50; ++round) {
        bool unlockedOne = false;
        for (progression::Unlockable* pad : app.FindObjectsOfType<progression::Unlockable>(true)) {
            if (pad->IsUnlocked()) continue;
            pad->ForceUnlock();
            unlockedOne = true;
            ++pads;
        }
        for (int i = 0; i < 3; ++i)
            app.Frame(kWorld1Frame);  // unlocked groups appear, the mesh is rebuilt
        if (!unlockedOne) break;
    }
    if (pads == 0) return Error{scene + " has no pad to unlock"};
    if (app.activeScene()->name() != scene) return Error{"unlocking every pad left " + scene};

    auto* count = app.FindObjectOfType<customers::CustomerCountManager>();
    if (!count) return Error{scene + " has no customer count manager"};
    // Both conditions must hold in the same frame, and the maximum is read again each time.
    const bool full = RunUntil(
        app,
        [&] { return count->CustomerCount() >= count->MaximumCustomerCount() && StaffAtWork(app); },
        180.0f);
    if (!full)
        return Error{"after 3 minutes " + std::to_string(count->CustomerCount()) + " of " +
                     std::to_string(count->MaximumCustomerCount()) + " customers were inside" +
                     (StaffAtWork(app) ? "" : " and the staff were not all at work")};
    // Half a minute more at the limit: cooking, carrying and clearing under way.
    for (int i = 0; i < 30 * 60; ++i) app.Frame(kWorld1Frame);
    // Written only on success, so a failed fill leaves the caller's figures untouched.
    figures.padsUnlocked = pads;
    figures.maxCustomers = count->MaximumCustomerCount();
    return Status::Ok();
}

}  // namespace bistro::bench
